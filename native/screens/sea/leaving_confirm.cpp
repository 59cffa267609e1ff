// The least form of the leaving confirmation: the message, the sailing view
// paused while it is open, the switch on "Yes" and the way back on "No".
#include "screens/sea/leaving_confirm.h"

#include "gfx/control.h"
#include "gfx/image_vars.h"
#include "gfx/presentation_flags.h"
#include "gfx/ui_root_window.h"
#include "screens/sea/image_vars.h"
#include "screens/sea/sailing_handler.h"
#include "shell/image_vars.h"
#include "shell/panel_controls.h"
#include "ships/battle_update.h"

namespace {

constexpr int32_t kMessageControl = 2, kYesButton = 3, kNoButton = 4;

// The views the confirmation leaves for.
constexpr uint32_t kDestinations[] = {kViewCaribbeanMap, kViewSailing, kViewBattle, kViewFrontPort};

LeavingConfirmationPanelLock panelLock{};

bool InSailingView() { return g_activeViewId == kViewSailing; }

// The victory screen locks its panels through the wiring; the port's
// sidebar and open panel are kept off the pointer here.
void LockScreenPanels(bool locked) {
  if (g_activeViewId == kViewFrontPort) SetOriginalRootsInputBlocked({g_currentUiRoot, g_activePanelRoot}, locked);
  if (g_activeViewId != kViewVictory) return;
  void (*step)() = locked ? panelLock.suspend : panelLock.resume;
  if (step != nullptr) step();
}

void Activate(OriginalUiRoot* root) {
  int32_t index = g_leavingConfirmMessageIndex;
  // Mended: the index comes from any screen; one outside the table shows nothing.
  const char* text = index >= 0 && index < kLeavingMessageCount ? g_leavingConfirmMessages[index] : "";
  BindOriginalControlText(FindOriginalRootControl(root, kMessageControl), text);
  if (InSailingView()) SuspendOriginalSailingUpdatesForModal();
  LockScreenPanels(true);
}

void Leave(OriginalUiRoot* root) {
  for (uint32_t view : kDestinations) {
    if (view != static_cast<uint32_t>(g_leavingConfirmDestination)) continue;
    CloseOriginalControlRoot(root);
    LockScreenPanels(false);
    RequestOriginalSailingViewSwitch(view);
    return;
  }
}

void Stay(OriginalUiRoot* root) {
  if (InSailingView()) ResumeOriginalSailingUpdatesAfterModal();
  CloseOriginalControlRoot(root);
  LockScreenPanels(false);
}

}  // namespace

void SetOriginalLeavingConfirmationPanelLock(LeavingConfirmationPanelLock lock) { panelLock = lock; }

void HandleOriginalLeavingConfirm0041c990(OriginalControlEvent* event) {
  if (event == nullptr) return;
  if (event->code == kUiEventActivated) {
    Activate(event->root);
    return;
  }
  if (event->code != kUiEventReleased || event->control == nullptr) return;
  if (event->control->id == kYesButton) Leave(event->root);
  if (event->control->id == kNoButton) Stay(event->root);
}
