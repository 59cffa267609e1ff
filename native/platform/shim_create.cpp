#include "platform/shim_create.h"

#include "platform/platform_core.h"

// The device objects are not part of this build yet: every creation answers
// E_NOTIMPL with a null object, which the game treats as a missing device.
namespace {
int32_t g_drawOnce;
int32_t g_soundOnce;
int32_t g_inputOnce;
}  // namespace

HRESULT ShimDirectDrawCreate(void*, void** out, void*) {
  if (out != nullptr) *out = nullptr;
  return PlatformNotImplemented("DirectDrawCreate", &g_drawOnce);
}

HRESULT ShimDirectSoundCreate(void*, void** out, void*) {
  if (out != nullptr) *out = nullptr;
  return PlatformNotImplemented("DirectSoundCreate", &g_soundOnce);
}

HRESULT ShimDirectInputCreate(HINSTANCE, uint32_t, void** out, void*) {
  if (out != nullptr) *out = nullptr;
  return PlatformNotImplemented("DirectInputCreateA", &g_inputOnce);
}
