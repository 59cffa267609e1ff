#include "platform/ddraw_device.h"
#include "platform/shim_create.h"

// Every call makes a new device; only the object pool limits their number.
HRESULT ShimDirectDrawCreate(void*, void** out, void* outer) {
  if (out == nullptr) return E_INVALIDARG;
  *out = nullptr;
  if (outer != nullptr) return CLASS_E_NOAGGREGATION;
  return DrawCreateDevice(out);
}
