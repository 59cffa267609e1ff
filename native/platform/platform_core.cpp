#include "platform/platform_core.h"

#include <strings.h>

#include <cstdarg>
#include <mutex>

#include "os/process_info.h"
#include "platform/shim_create.h"
#include "platform/user_types.h"
#include "platform/window.h"
#include "runtime/format.h"
#include "runtime/log.h"
#include "runtime/replay/boundary_trace.h"

namespace {
uint8_t g_useShim;
std::once_flag g_useShimOnce;
std::once_flag g_firstCreation;
}  // namespace

void PlatformReportChoice() {
  char value[32];
  DWORD length = GetEnvironmentVariableA("SALTMARROW_PLATFORM", value, sizeof value);
  if (length == 0 || length >= sizeof value) {
    PlatformLog("platform: SALTMARROW_PLATFORM unset; using the sdl shim");
  } else if (strcasecmp(value, "directx") == 0) {
    PlatformLog("platform: SALTMARROW_PLATFORM=directx is refused on x64 (the real-DirectX path is a 32-bit "
                "baseline feature and is not ported); using the sdl shim");
  } else {
    PlatformLog("platform: SALTMARROW_PLATFORM=%s; using the sdl shim%s", value,
                strcasecmp(value, "sdl") == 0 ? "" : " (unknown value, default)");
  }
}

int PlatformUseShim() {
  std::call_once(g_useShimOnce, [] {
    PlatformReportChoice();
    g_useShim = 1;
  });
  return 1;
}

void PlatformLog(const char* format, ...) {
  char line[512];
  va_list arguments;
  va_start(arguments, format);
  OriginalVsnprintf(line, sizeof line, format, arguments);
  va_end(arguments);
  ReferenceLog("%s", line);
}

HRESULT PlatformNotImplemented(const char* name, int32_t* onceFlag) {
  if (onceFlag != nullptr && __atomic_exchange_n(onceFlag, 1, __ATOMIC_SEQ_CST) == 0)
    PlatformLog("platform: E_NOTIMPL %s called", name);
  return E_NOTIMPL;
}

int CheckWindowLayer() { return WindowConfigValid(nullptr); }

int UseShim() {
  std::call_once(g_firstCreation, [] {
    // The first DirectX entry point is where the platform is chosen.
    PlatformUseShim();
    CheckWindowLayer();
    PlatformLog("platform: %s (%s), window %s", "sdl", "runtime/platform shim objects",
                "sdl (SDL2 window, SDL event queue)");
  });
  return 1;
}

HRESULT DirectDrawCreate(void* guid, void** out, void* outer) {
  UseShim();
  HRESULT hr = ShimDirectDrawCreate(guid, out, outer);
  BoundaryTrace("DirectDrawCreate hr=%08x", static_cast<uint32_t>(hr));
  return hr;
}

HRESULT DirectSoundCreate(void* guid, void** out, void* outer) {
  UseShim();
  HRESULT hr = ShimDirectSoundCreate(guid, out, outer);
  BoundaryTrace("DirectSoundCreate hr=%08x", static_cast<uint32_t>(hr));
  return hr;
}

HRESULT DirectInputCreateA(HINSTANCE instance, uint32_t version, void** out, void* outer) {
  UseShim();
  HRESULT hr = ShimDirectInputCreate(instance, version, out, outer);
  BoundaryTrace("DirectInputCreateA version=%04x hr=%08x", version, static_cast<uint32_t>(hr));
  return hr;
}
