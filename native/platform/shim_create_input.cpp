#include "platform/dinput.h"
#include "platform/object_pool.h"
#include "platform/shim_create.h"

HRESULT ShimDirectInputCreate(HINSTANCE, uint32_t version, void** out, void* outer) {
  if (out == nullptr) return E_POINTER;
  *out = nullptr;
  if (outer != nullptr) return CLASS_E_NOAGGREGATION;
  HRESULT hr = DirectInputCheckVersion(version);
  if (hr != S_OK) return hr;
  auto* input = static_cast<ShimInput*>(PlatformAlloc(sizeof(ShimInput)));
  if (input == nullptr) return E_OUTOFMEMORY;
  input->table = &g_inputVtable;
  input->count = 1;
  input->version = version;
  *out = input;
  return S_OK;
}
