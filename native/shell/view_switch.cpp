#include <cstring>

#include "extras/gameplay_qol.h"
#include "gfx/display_context.h"
#include "gfx/image_vars.h"
#include "gfx/presentation_flags.h"
#include "platform/view_transition.h"
#include "shell/image_vars.h"
#include "shell/main_loop.h"
#include "shell/palette_worker.h"
#include "shell/palette_transition.h"
#include "shell/software_cursor.h"
#include "shell/view.h"

namespace {

constexpr int kFadeInSteps = 30;
constexpr int kViewSpeedSlots = 32;

// With the quality-of-life switch on, each view keeps its own game speed.
uint32_t g_viewSpeeds[kViewSpeedSlots];

int SpeedSlot(uint32_t viewId) {
  int slot = 0;
  while (viewId >>= 1) ++slot;
  return slot;
}

uint32_t SpeedAfterSwitch(uint32_t oldView, uint32_t oldSpeed) {
  if (!GameplayQol()) return 1;
  g_viewSpeeds[SpeedSlot(oldView)] = oldSpeed;
  uint32_t speed = g_viewSpeeds[SpeedSlot(g_activeViewId)];
  return speed != 0 ? speed : 1;
}

void ResetDrawQueues() {
  if (GameLoop().resetDrawQueues != nullptr) GameLoop().resetDrawQueues();
}

void FadeInGamePalette() {
  // Under the lock the worker's fade pass reads the target under: the
  // fade an earlier start left running may still be stepping.
  EnterOriginalSurfaceLock();
  memcpy(g_targetPalette, g_gamePaletteEntries, kPaletteBytes);
  LeaveOriginalSurfaceLock();
  StartOriginalPaletteTransition(kFadeInSteps);
  WaitForOriginalPaletteTransition();
  __atomic_and_fetch(&g_presentationFlags, ~kPresentationSwitching, __ATOMIC_ACQ_REL);
  // Mended: a movie the new view asked for during the switch found the
  // worker unable to start it, and the worker then slept until some later
  // request; the switch's end wakes it for the one waiting.
  ResumeOriginalPaletteWorker();
}

}  // namespace

void RunOriginalSimulationStep(OriginalViewCallback* update) {
  if (GameLoop().applyWorldCamera != nullptr) GameLoop().applyWorldCamera(0);
  if (GameLoop().advanceSimulation != nullptr) GameLoop().advanceSimulation();
  ResetDrawQueues();
  update(nullptr);
  ++og_pack_g_currentEntityCadence;
}

void SwitchOriginalView() {
  uint32_t oldSpeed = g_gameSpeedLevel;
  uint32_t oldView = g_activeViewId;
  ViewTransitionBegin("Leaving screen");
  if (OriginalViewCallback* teardown = g_teardownViewCallback) teardown(nullptr);
  g_teardownViewCallback = nullptr;
  ViewTransitionPhase("Loading screen");
  // The initializer still sees its own request pending (the loading picture
  // is chosen by it); a view it asks for in turn stays pending.
  OriginalViewCallback* initialize = g_pendingViewCallback;
  if (initialize != nullptr) initialize(nullptr);
  if (g_pendingViewCallback == initialize) g_pendingViewCallback = nullptr;
  ViewTransitionPhase("Preparing screen");
  SelectOriginalCursor(kCursorNormal);
  ResetDrawQueues();
  // The new view's first update: no camera, no clock tick, no cadence step.
  if (OriginalViewCallback* update = g_updateViewCallback) update(nullptr);
  PresentOriginalFrame();
  FadeInGamePalette();
  g_gameSpeedLevel = SpeedAfterSwitch(oldView, oldSpeed);
  ViewTransitionEnd();
}

int ReturnTrueViewRestoreStub(void*) { return 1; }

void RequestOriginalView(OriginalViewCallback* initializer) {
  g_pendingViewCallback = initializer;
  FillOriginalPaletteRange(g_targetPalette, 0, kPaletteEntryCount - 1, 0);
  StartOriginalPaletteTransition(kPaletteTransitionDivisor);
  __atomic_or_fetch(&g_presentationFlags, kPresentationFadedOut, __ATOMIC_ACQ_REL);
}
