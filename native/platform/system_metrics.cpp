#include "platform/system_metrics.h"

#include <SDL.h>

#include <atomic>
#include <cstdio>

#include "os/process_info.h"
#include "platform/platform_core.h"
#include "runtime/setting_log.h"

namespace {
std::atomic<bool> g_mouseParamsLogged;
}  // namespace

int GetSystemMetrics(int index) {
  if (index != SM_CXSCREEN && index != SM_CYSCREEN) return 0;
  SDL_DisplayMode mode{};
  if (SDL_GetDesktopDisplayMode(0, &mode) != 0) return 0;
  return index == SM_CXSCREEN ? mode.w : mode.h;
}

// There is no operating-system answer to fall back on, so the Windows
// defaults stand in for it.
BOOL SystemParametersInfoA(UINT action, UINT, void* out, UINT) {
  if (action != SPI_GETMOUSE || out == nullptr) return 0;
  int* values = static_cast<int*>(out);
  char text[64];
  DWORD length = GetEnvironmentVariableA("SALTMARROW_MOUSE_PARAMS", text, sizeof text);
  int read[3];
  if (length != 0 && length < sizeof text && sscanf(text, "%d,%d,%d", &read[0], &read[1], &read[2]) == 3) {
    values[0] = read[0];
    values[1] = read[1];
    values[2] = read[2];
    if (!g_mouseParamsLogged.exchange(true))
      PlatformLog("window: SALTMARROW_MOUSE_PARAMS=%s answers SPI_GETMOUSE (%d,%d,%d) instead of Windows", text,
                  read[0], read[1], read[2]);
    return 1;
  }
  // Logged at every call: the input set-up asks once a display context.
  const char* accepted = "threshold1,threshold2,acceleration";
  if (length >= sizeof text)
    LogSettingTooLong("window", "SALTMARROW_MOUSE_PARAMS", length - 1, accepted, "6,10,1");
  else if (length != 0)
    LogSettingIgnored("window", "SALTMARROW_MOUSE_PARAMS", text, accepted, "6,10,1");
  values[0] = 6;
  values[1] = 10;
  values[2] = 1;
  return 1;
}
