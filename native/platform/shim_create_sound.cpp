#include "platform/platform_core.h"
#include "platform/shim_create.h"

// The DirectSound device is not part of this build yet: creation answers
// E_NOTIMPL with a null object, which the game treats as a missing device.
namespace {
int32_t g_soundOnce;
}

HRESULT ShimDirectSoundCreate(void*, void** out, void*) {
  if (out != nullptr) *out = nullptr;
  return PlatformNotImplemented("DirectSoundCreate", &g_soundOnce);
}
