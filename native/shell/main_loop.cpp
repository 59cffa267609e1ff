#include "shell/main_loop.h"

#include <cstring>

#include "gfx/display_context.h"
#include "gfx/draw_state.h"
#include "gfx/image_vars.h"
#include "gfx/pointer_worker.h"
#include "gfx/presentation_flags.h"
#include "platform/message_queue.h"
#include "platform/replay/recorded_hooks.h"
#include "platform/view_transition.h"
#include "platform/window.h"
#include "platform/window_messages.h"
#include "runtime/file_entries.h"
#include "runtime/game_thread_start.h"
#include "shell/image_vars.h"
#include "shell/machine_registry.h"
#include "shell/palette_worker.h"
#include "shell/software_cursor.h"
#include "shell/view.h"
#include "shell/window_procedure.h"

uint32_t g_targetFrameRate = kDefaultFrameRate;
uint32_t g_gameSpeedLevel = 1;
char g_mainWindowTitle[16] = "Saltmarrow";

namespace {

constexpr uint32_t kIconId = 101;
constexpr uint32_t kMillisecondsPerSecond = 1000;

void (*g_frameSleep)(uint32_t ms);

uint32_t Flags() { return __atomic_load_n(&g_presentationFlags, __ATOMIC_ACQUIRE); }

DirectDrawContextSettings DisplaySettings(HINSTANCE instance) {
  DirectDrawContextSettings settings{};
  settings.width = kDisplayWidth;
  settings.height = kDisplayHeight;
  settings.bitsPerPixel = 8;
  settings.backBufferCount = 1;
  settings.instance = instance;
  settings.windowName = g_mainWindowTitle;
  settings.iconId = kIconId;
  settings.windowProcedure = OriginalWindowProcedure004e9930;
  return settings;
}

void CreateShellLocks() {
  InitializeCriticalSection(reinterpret_cast<CRITICAL_SECTION*>(g_governorMovieCriticalSection));
  InitializeCriticalSection(reinterpret_cast<CRITICAL_SECTION*>(g_adviserMovieCriticalSection));
  InitializeCriticalSection(reinterpret_cast<CRITICAL_SECTION*>(g_objectUiCriticalSection));
}

// The frame bracket holds the UI lock on the game fiber; token 0 holds nothing.
int OpenBracket() {
  if ((Flags() & kPresentationQuitting) != 0 || g_uiRenderContext == nullptr) return 0;
  return ViewTransitionFrameBegin();
}

// The bracket is closed before the messages that end the window or the loop.
bool EndsBracket(UINT message) { return message == WM_DESTROY || message == WM_CLOSE || message == WM_QUIT; }

// Every queued message; 1 with the exit code once WM_QUIT arrives.
int PumpMessages(int* exitCode) {
  for (;;) {
    int token = OpenBracket();
    MSG message;
    if (!PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
      ViewTransitionFrameEnd(token);
      return 0;
    }
    if (EndsBracket(message.message)) {
      ViewTransitionFrameEnd(token);
      token = 0;
    }
    if (message.message == WM_QUIT) {
      *exitCode = static_cast<int>(message.wParam);
      return 1;
    }
    TranslateMessage(&message);
    DispatchMessageA(&message);
    ViewTransitionFrameEnd(token);
  }
}

// A step stops the rest of the frame's steps when the view changed under it.
bool StepsInterrupted(OriginalViewCallback* update, uint32_t viewId, uint32_t speed) {
  return g_updateViewCallback != update || g_activeViewId != viewId || g_gameSpeedLevel != speed ||
         g_pendingViewCallback != nullptr ||
         (Flags() & (kPresentationQuitting | kPresentationPaused | kPresentationInactive)) != 0;
}

// A simulation view runs g_gameSpeedLevel steps, yielding to the host
// between them while the bracket is held; any other view one step.
void RunViewSteps(int* token) {
  if (g_updateViewCallback == nullptr) return;
  bool simulation = (Flags() & kPresentationSimulationView) != 0;
  uint32_t count = simulation ? g_gameSpeedLevel : 1;
  for (uint32_t step = 0; step < count; ++step) {
    OriginalViewCallback* update = g_updateViewCallback;
    uint32_t viewId = g_activeViewId;
    uint32_t speed = g_gameSpeedLevel;
    RunOriginalSimulationStep(update);
    if (!simulation || step + 1 == count || *token == 0) continue;
    ViewTransitionFrameEnd(*token);
    ViewTransitionWaitForInput(0);
    *token = ViewTransitionFrameBegin();
    if (StepsInterrupted(update, viewId, speed)) break;
  }
}

void TakePendingView() {
  if (g_pendingViewCallback == nullptr) return;
  __atomic_or_fetch(&g_presentationFlags, kPresentationSwitching, __ATOMIC_ACQ_REL);
  // The old view keeps running while its fade-out does.
  if ((Flags() & kPresentationFading) == 0) SwitchOriginalView();
  // Mended: a resume lost just before the worker suspended itself would
  // leave the switch waiting for ever.
  else
    ResumeOriginalPaletteWorker();
}

// Whole milliseconds: 50 at 20 frames a second, 16 at 60; an overrun frame
// does not sleep.
// Read outside the frame's lock: the log book's panels, opened and closed
// from the pointer worker, store the rate atomically.
void PaceFrame(uint32_t frameStart) {
  uint32_t target = __atomic_load_n(&g_targetFrameRate, __ATOMIC_RELAXED);
  uint32_t rate = target != 0 ? target : 1;
  uint32_t period = kMillisecondsPerSecond / rate;
  uint32_t wait = frameStart + period - GetTickCount();
  if (static_cast<int32_t>(wait) <= 0) return;
  // Mended: a clock that stepped back since the frame began (a replay whose
  // stream ends mid-frame goes on with the live clock) made the wait as long
  // as the step, hours at a time; no frame waits longer than its period.
  if (wait > period) wait = period;
  if (g_frameSleep != nullptr)
    g_frameSleep(wait);
  else
    WindowPacedSleep(wait);
}

}  // namespace

int StartOriginalGame(HINSTANCE instance) {
  OriginalMakeDirectory("data/temp");
  CreateShellLocks();
  DirectDrawContextSettings settings = DisplaySettings(instance);
  if (!ProbeOriginalMachineRegistryKey(kOriginalMachineRegistryPath))
    CreateOriginalMachineRegistryKey(kOriginalMachineRegistryPath);
  if (InitializeOriginalInputAndUi(&settings) != 0) return 0;
  CopyOriginalDisplayObjects();
  BeginGameThread(RunOriginalPointerWorker, 0, nullptr);
  // Mended: the palette worker publishes its own handle in g_movieWorkerHandle
  // and closes it when it ends; storing the start's handle there as well
  // would race with that and have the joined handle closed twice.
  BeginGameThread(RunPaletteWorker, 0, nullptr);
  if (GameLoop().createTownSurface != nullptr) GameLoop().createTownSurface();
  memset(&g_drawSurfaceDesc, 0, sizeof g_drawSurfaceDesc);
  g_drawSurfaceDesc.dwSize = kSurfaceDescSize;
  SelectOriginalCursor(kCursorNone);
  __atomic_or_fetch(&g_presentationFlags, kPresentationFrameLock | kPresentationDetailMedium, __ATOMIC_ACQ_REL);
  ViewTransitionBegin("Starting game");
  if (GameLoop().initializeAssets != nullptr) GameLoop().initializeAssets();
  ViewTransitionEnd();
  return 1;
}

int RunOriginalGameFrame(int* exitCode) {
  uint32_t frameStart = GetTickCount();
  if (PumpMessages(exitCode)) return 1;
  int token = OpenBracket();
  if ((Flags() & (kPresentationQuitting | kPresentationInactive)) != 0) {
    ViewTransitionFrameEnd(token);
    return 0;
  }
  if ((Flags() & kPresentationPaused) == 0) {
    TakePendingView();
    RunViewSteps(&token);
  }
  PresentOriginalFrame();
  ViewTransitionFrameEnd(token);
  if ((Flags() & kPresentationFrameLock) != 0) PaceFrame(frameStart);
  return 0;
}

int RunGameMainLoop(HINSTANCE instance, HINSTANCE, LPSTR, int) {
  // A game that cannot open its display ends at once, quietly, with 0.
  if (!StartOriginalGame(instance)) return 0;
  int exitCode = 0;
  while (!RunOriginalGameFrame(&exitCode)) {
  }
  return exitCode;
}

void NoOpCallback(void*) {}

void SetOriginalFrameSleepForTest(void (*sleep)(uint32_t ms)) { g_frameSleep = sleep; }
