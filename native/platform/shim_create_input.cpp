#include "platform/platform_core.h"
#include "platform/shim_create.h"

// The DirectInput object is not part of this build yet: creation answers
// E_NOTIMPL with a null object, which the game treats as a missing device.
namespace {
int32_t g_inputOnce;
}

HRESULT ShimDirectInputCreate(HINSTANCE, uint32_t, void** out, void*) {
  if (out != nullptr) *out = nullptr;
  return PlatformNotImplemented("DirectInputCreateA", &g_inputOnce);
}
