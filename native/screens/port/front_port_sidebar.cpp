// The port's sidebar (window "RightSide", g_currentUiRoot): the governor's
// button opens the audience, the leave buttons ask through the shared
// leaving confirmation.
#include "gfx/control.h"
#include "gfx/image_vars.h"
#include "gfx/presentation_flags.h"
#include "gfx/ui_root_window.h"
#include "screens/port/image_vars.h"
#include "screens/sea/sailing_handler.h"
#include "shell/view.h"

namespace {

// The leave buttons: destination view and shared message entry.
struct LeaveButton {
  int32_t id;
  uint32_t view;
  int32_t message;
};
constexpr LeaveButton kLeaveButtons[] = {
    {kFrontPortToMap, kViewCaribbeanMap, 11},
    {kFrontPortToSailing, kViewSailing, 8},
    {kFrontPortToBattle, kViewBattle, 1},
};
constexpr int32_t kLastSelectableButton = 16;

void Leave(int32_t id) {
  for (const LeaveButton& button : kLeaveButtons)
    if (button.id == id) OpenOriginalLeavingConfirmation(static_cast<int32_t>(button.view), button.message, 0);
}

}  // namespace

void HandleOriginalFrontPortSidebar(OriginalControlEvent* event) {
  if (event == nullptr || event->control == nullptr) return;
  if ((g_presentationFlags & kPresentationLogBookOpen) != 0) return;
  if (event->code == kUiEventPressed && event->control->id == kFrontPortGovernorButton)
    ActivateOriginalControlRoot(g_frontPortGovernorRoot, kPlaceLayout);
  if (event->code == kUiEventReleased) Leave(event->control->id);
}

void ClearFrontPortSidebarSelection(OriginalUiRoot* sidebar) {
  for (int32_t id = kFrontPortFirstButton; id <= kLastSelectableButton; ++id)
    if (OriginalControlNode* control = FindOriginalRootControl(sidebar, id)) ClearOriginalControlFlag2(control);
}

void MarkFrontPortSidebarControls(const int32_t* ids, uint32_t count, bool marked) {
  for (uint32_t i = 0; i < count; ++i) {
    OriginalControlNode* control = FindOriginalRootControl(g_currentUiRoot, ids[i]);
    if (control == nullptr) continue;
    if (marked)
      SetOriginalControlFlag4(control);
    else
      ClearOriginalControlFlag4(control);
  }
}
