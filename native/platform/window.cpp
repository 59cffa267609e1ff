#include "platform/window.h"

#include <SDL.h>

#include <cstring>
#include <mutex>

#include "os/clock.h"
#include "os/process_info.h"
#include "os/quit_signals.h"
#include "platform/frame_upload.h"
#include "platform/message_queue.h"
#include "platform/platform_core.h"
#include "platform/sdl_pump.h"
#include "platform/window_state.h"
#include "runtime/replay/replay.h"

namespace {

std::once_flag g_useSdlOnce;
constexpr uint32_t kPumpEveryMs = 8;
constexpr uint64_t kTransitionShowMs = 16;

// The program's own Sleep is not part of this build; SDL's delay stands in.
void PlainSleep(uint32_t ms) { SDL_Delay(ms); }

void CleanInputForTransition() {
  WindowQueueRemoveInput();
  std::lock_guard<std::recursive_mutex> guard(WindowLock());
  memset(g_keyDown, 0, sizeof g_keyDown);
  memset(g_keyLatch, 0, sizeof g_keyLatch);
  memset(g_latchedState, 0, sizeof g_latchedState);
  WindowClearMouse();
}

void ChangeTransition(int visible, int serial) {
  bool visibilityChanged = visible != g_transitionVisible;
  if (visible && !g_transitionVisible) g_transitionCursor = SDL_ShowCursor(SDL_QUERY);
  g_transitionVisible = 1;
  CleanInputForTransition();
  PumpSdl();
  g_transitionVisible = visible;
  g_transitionSerial = serial;
  WindowApplyRelativeMode();
  if (visibilityChanged) SDL_ShowCursor(visible ? SDL_ENABLE : g_transitionCursor);
}

}  // namespace

void WindowReadSettings() {
  char value[64];
  DWORD length = GetEnvironmentVariableA("SALTMARROW_WINDOW", value, sizeof value);
  bool set = length != 0 && length < sizeof value;
  if (set && (value[0] == 'w' || value[0] == 'W'))
    PlatformLog("window: SALTMARROW_WINDOW=win32 is refused on x64 (the user32 window layer is a 32-bit baseline "
                "feature and is not ported); using the sdl window");
  PlatformLog("window: SALTMARROW_WINDOW=%s -> %s window", set ? value : "(unset)", "sdl");
  WindowReadExitAfter();
}

int WindowUseSdl() {
  std::call_once(g_useSdlOnce, [] {
    WindowReadSettings();
    g_useSdl = 1;
  });
  return 1;
}

// The SDL window always goes with the shim objects, so the pairing that
// needs a native window never arises.
int WindowConfigValid(const char** message) {
  if (message != nullptr) *message = nullptr;
  return 1;
}

HWND WindowHandle() { return WindowExists() ? WindowToken() : nullptr; }

WNDPROC WindowGetWindowProc() { return g_win.procedure; }

WNDPROC WindowSetWindowProc(WNDPROC procedure) {
  WNDPROC previous = g_win.procedure;
  if (procedure != nullptr) g_win.procedure = procedure;
  return previous;
}

void WindowPacedSleep(uint32_t ms) {
  if (ms == 0 || !WindowExists() || !WindowOnWindowThread() || ReplayMode() != kReplayOff) {
    PlainSleep(ms);
    return;
  }
  g_pacedWaitSeen = 1;
  uint64_t deadline = SDL_GetTicks64() + ms;
  for (;;) {
    uint64_t start = SDL_GetTicks64();
    PumpSdl();
    ++g_pacedPumpCount;
    uint64_t now = SDL_GetTicks64();
    if (now >= deadline) return;
    if (now < start + kPumpEveryMs) {
      uint64_t wait = deadline - now < start + kPumpEveryMs - now ? deadline - now : start + kPumpEveryMs - now;
      PlainSleep(static_cast<uint32_t>(wait));
    }
  }
}

void WindowPumpDuringFade() {
  if (WindowExists() && WindowOnWindowThread() && ReplayMode() == kReplayOff) PumpSdl();
}

void WindowTransitionProgress(const char* name, int, int serial) {
  if (!WindowExists() || !WindowOnWindowThread()) return;
  int visible = name != nullptr ? 1 : 0;
  if (visible != g_transitionVisible || serial != g_transitionSerial) ChangeTransition(visible, serial);
  char title[256];
  SDL_strlcpy(title, g_win.title[0] != 0 ? g_win.title : "Saltmarrow", sizeof title);
  if (g_win.sdlWindow != nullptr) SDL_SetWindowTitle(g_win.sdlWindow, title);
  PumpSdl();
  // A load's rounds may come every millisecond; the shown picture is kept
  // alive at the display's pace, not at theirs.
  uint64_t now = GetTickCount64();
  if (g_transitionVisible && (g_transitionShownTick == 0 || now - g_transitionShownTick >= kTransitionShowMs)) {
    WindowRepresent();
    g_transitionShownTick = now;
  }
}

int WindowShowCursor(int show) { return SDL_ShowCursor(show ? SDL_ENABLE : SDL_DISABLE); }

SDL_Window* WindowSdlWindow() { return g_win.sdlWindow; }

void WindowShutdown() {
  // Mended: the presenter reads this while the window goes; it is cleared
  // first, atomically, so no frame is handed to a window being torn down.
  __atomic_store_n(&g_win.created, 0, __ATOMIC_RELEASE);
  if (g_pacedWaitSeen)
    PlatformLog("window: pacing pumps %llu/%llu total, max focused pump gap %llu ms, uploads %llu, max "
                "upload/present %llu us",
                g_pacedPumpCount, g_pumpCount, g_maxPumpGapMs, g_uploadCount, g_maxUploadPresentUs);
  if (g_win.texture != nullptr) SDL_DestroyTexture(g_win.texture);
  if (g_win.renderer != nullptr) SDL_DestroyRenderer(g_win.renderer);
  if (g_win.sdlWindow != nullptr) SDL_DestroyWindow(g_win.sdlWindow);
  g_win.texture = nullptr;
  g_win.renderer = nullptr;
  g_win.sdlWindow = nullptr;
  if (SDL_WasInit(SDL_INIT_VIDEO) != 0) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
  OsReleaseQuitSignals();
  WindowFreeFrames();
  g_textureWidth = g_textureHeight = 0;
}
