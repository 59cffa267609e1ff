#include "platform/sdl_window.h"

#include <SDL.h>
#include <strings.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "os/process_info.h"
#include "os/quit_signals.h"
#include "platform/ddraw_types.h"
#include "platform/message_queue.h"
#include "platform/platform_core.h"
#include "platform/window.h"
#include "platform/window_state.h"
#include "runtime/format.h"
#include "runtime/setting_log.h"

namespace {

constexpr int kLogicalWidth = kDisplayWidth;
constexpr int kLogicalHeight = kDisplayHeight;

WindowScaleConfig g_scale;
bool g_scaleRead;
int g_openFailed;

// A set, non-empty value that fits the buffer.
bool ReadSetting(const char* name, char* value, DWORD size) {
  DWORD length = GetEnvironmentVariableA(name, value, size);
  return length != 0 && length < size && value[0] != 0;
}

int ReadFactor(const char* text, int* fit) {
  if (strcasecmp(text, "fit") == 0) {
    *fit = 1;
    return 1;
  }
  if (strcasecmp(text, "max") == 0 || strcasecmp(text, "fullscreen") == 0) return 0;
  char* end = nullptr;
  long n = strtol(text, &end, 10);
  if (end != text && *end == 0 && n >= 1 && n <= 8) return static_cast<int>(n);
  LogSettingIgnored("window", "SALTMARROW_WINDOW_SCALE", text, "1 to 8, fit, max or fullscreen", "1");
  return 1;
}

int ReadScaleMode(const char* text) {
  if (strcasecmp(text, "integer") == 0) return 1;
  LogSettingIgnored("window", "SALTMARROW_SCALE_MODE", text, "integer", "aspect-correct scaling");
  return 0;
}

// A value that is neither filter keeps the nearest filter it always gave.
int ReadScaleFilter(const char* text) {
  if (strcasecmp(text, "linear") == 0) return 1;
  if (strcasecmp(text, "nearest") != 0)
    LogSettingIgnored("window", "SALTMARROW_SCALE_FILTER", text, "linear or nearest", "nearest");
  return 0;
}

// Mended: a window that cannot be shown ends the run with its own exit code
// and a sentence on standard error, not a quiet success.
void ReportOpenFailure(const char* cause, const char* detail) {
  g_openFailed = 1;
  char sentence[512];
  OriginalSnprintf(sentence, sizeof sentence,
                   "cannot open the game's window (%s: %s); to run without a window on purpose, set "
                   "SDL_VIDEODRIVER=dummy or SDL_VIDEODRIVER=offscreen",
                   cause, detail);
  PlatformLog("window: %s", sentence);
  fprintf(stderr, "saltmarrow-reference: %s\n", sentence);
}

// SDL falls back to a driver that shows nothing when no display answers;
// only a driver asked for by name may do that.
bool InitVideo() {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    ReportOpenFailure("SDL_Init(VIDEO) failed", SDL_GetError());
    return false;
  }
  char asked[64];
  const char* driver = SDL_GetCurrentVideoDriver();
  if (ReadSetting("SDL_VIDEODRIVER", asked, sizeof asked) || driver == nullptr ||
      (strcmp(driver, "offscreen") != 0 && strcmp(driver, "dummy") != 0))
    return true;
  SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
  char detail[128];
  OriginalSnprintf(detail, sizeof detail, "no display answered and SDL fell back to its \"%s\" driver, which shows "
                   "nothing", driver);
  ReportOpenFailure("SDL_VIDEODRIVER unset", detail);
  return false;
}

void CopyName(char* field, const char* name) {
  strncpy(field, name, 127);
  field[127] = 0;
}

bool CreateSdlWindow(int width, int height, int fullscreen) {
  Uint32 flags = SDL_WINDOW_SHOWN;
  if (fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  if (g_scale.resizable) flags |= SDL_WINDOW_RESIZABLE;
  SDL_SetHint("SDL_RENDER_SCALE_QUALITY", g_scale.linear ? "linear" : "nearest");
  const char* title = g_win.title[0] != 0 ? g_win.title : "Saltmarrow";
  g_win.sdlWindow =
      SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags);
  if (g_win.sdlWindow == nullptr) {
    ReportOpenFailure("SDL_CreateWindow failed", SDL_GetError());
    return false;
  }
  g_win.renderer = SDL_CreateRenderer(g_win.sdlWindow, -1, SDL_RENDERER_ACCELERATED);
  if (g_win.renderer == nullptr) g_win.renderer = SDL_CreateRenderer(g_win.sdlWindow, -1, 0);
  if (g_win.renderer != nullptr) {
    SDL_RenderSetLogicalSize(g_win.renderer, kLogicalWidth, kLogicalHeight);
    SDL_RenderSetIntegerScale(g_win.renderer, g_scale.integer ? SDL_TRUE : SDL_FALSE);
    // Black until the first frame arrives.
    SDL_SetRenderDrawColor(g_win.renderer, 0, 0, 0, 255);
    SDL_RenderClear(g_win.renderer);
    SDL_RenderPresent(g_win.renderer);
  }
  return true;
}

void MarkCreated() {
  SDL_StartTextInput();
  g_win.windowThread = GetCurrentThreadId();
  __atomic_store_n(&g_win.created, 1, __ATOMIC_RELEASE);
  g_focused = (SDL_GetWindowFlags(g_win.sdlWindow) & SDL_WINDOW_INPUT_FOCUS) != 0 ? 1 : 0;
  int width = 0;
  int height = 0;
  SDL_GetWindowSize(g_win.sdlWindow, &width, &height);
  PlatformLog("window: SDL window \"%s\" %dx%d created (scale %s%d, %s, %s%s); logical size %dx%d", g_win.title,
              width, height, g_scale.fit ? "fit=" : "", g_scale.factor,
              g_scale.integer ? "integer scaling" : "aspect-correct scaling", g_scale.linear ? "linear" : "nearest",
              g_scale.resizable ? ", resizable" : "", kLogicalWidth, kLogicalHeight);
}

}  // namespace

void WindowReadScaleConfig(WindowScaleConfig* config) {
  *config = WindowScaleConfig{1, 0, 0, 0, 0, 0};
  char value[64];
  if (ReadSetting("SALTMARROW_WINDOW_SCALE", value, sizeof value)) config->factor = ReadFactor(value, &config->fit);
  if (ReadSetting("SALTMARROW_SCALE_MODE", value, sizeof value)) config->integer = ReadScaleMode(value);
  if (ReadSetting("SALTMARROW_SCALE_FILTER", value, sizeof value)) {
    config->explicitFilter = 1;
    config->linear = ReadScaleFilter(value);
  } else {
    config->linear = config->factor == 0;
  }
  if (ReadSetting("SALTMARROW_WINDOW_RESIZABLE", value, sizeof value)) config->resizable = value[0] == '1';
}

int WindowFitFactor(int w, int h) {
  int n = 1;
  while (n < 8 && w >= kLogicalWidth * (n + 1) && h >= kLogicalHeight * (n + 1) + 64) ++n;
  return n;
}

void WindowSizeFor(WindowScaleConfig* config, int desktopWidth, int desktopHeight, int* width, int* height,
                   int* fullscreen) {
  if (config->fit) config->factor = WindowFitFactor(desktopWidth, desktopHeight);
  *fullscreen = config->factor == 0;
  int n = config->factor == 0 ? 1 : config->factor;
  *width = kLogicalWidth * n;
  *height = kLogicalHeight * n;
}

ATOM RegisterClassA(const WNDCLASSA* windowClass) {
  WindowUseSdl();
  if (windowClass == nullptr) return 0;
  g_win.classProcedure = windowClass->lpfnWndProc;
  g_win.procedure = windowClass->lpfnWndProc;
  g_win.instance = windowClass->hInstance;
  CopyName(g_win.className, windowClass->lpszClassName != nullptr ? windowClass->lpszClassName : "");
  PlatformLog("window: RegisterClassA(\"%s\") stored the window procedure", g_win.className);
  return 0xC001;
}

HWND CreateWindowExA(DWORD, LPCSTR className, LPCSTR windowName, DWORD, int, int, int, int, HWND, HMENU,
                     HINSTANCE instance, LPVOID) {
  WindowUseSdl();
  if (windowName != nullptr) CopyName(g_win.title, windowName);
  if (className != nullptr && g_win.className[0] == 0) CopyName(g_win.className, className);
  g_win.instance = instance;
  if (!InitVideo()) return nullptr;
  if (!g_scaleRead) {
    g_scaleRead = true;
    WindowReadScaleConfig(&g_scale);
  }
  SDL_DisplayMode mode{};
  if (SDL_GetDesktopDisplayMode(0, &mode) != 0) mode.w = mode.h = 0;
  int width = 0;
  int height = 0;
  int fullscreen = 0;
  WindowSizeFor(&g_scale, mode.w, mode.h, &width, &height, &fullscreen);
  if (!fullscreen && mode.w > 0 && mode.h > 0 && (width > mode.w || height > mode.h))
    PlatformLog("window: the %dx%d window (scale %d) does not fit the %dx%d screen%s", width, height, g_scale.factor,
                mode.w, mode.h,
                g_scale.factor > 1 ? "; SALTMARROW_WINDOW_SCALE=fit picks the largest scale that does" : "");
  if (!CreateSdlWindow(width, height, fullscreen)) return nullptr;
  g_win.destroyed = 0;
  MarkCreated();
  // Beside SDL's own SIGTERM and SIGINT, for as long as the window lives.
  OsCatchQuitSignals();
  return WindowToken();
}

int WindowOpenFailed() { return g_openFailed; }

BOOL DestroyWindow(HWND window) {
  if (g_win.destroyed) return 0;
  g_win.destroyed = 1;
  if (g_win.procedure != nullptr) g_win.procedure(window != nullptr ? window : WindowToken(), WM_DESTROY, 0, 0);
  if (g_win.sdlWindow != nullptr) SDL_HideWindow(g_win.sdlWindow);
  return 1;
}

LRESULT DefWindowProcA(HWND window, UINT message, WPARAM wParam, LPARAM) {
  if (message == WM_SYSCOMMAND && (wParam & 0xFFF0) == SC_CLOSE) {
    Push(window, WM_CLOSE, 0, 0);
    return 0;
  }
  if (message == WM_SETCURSOR) return 1;
  if (message == WM_CLOSE) DestroyWindow(window);
  return 0;
}
