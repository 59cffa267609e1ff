// The victory screen's message windows, each a copy of "StdMessage": the
// two shortages, the fleet full, no ships left and the ships that sank
// before they could be boarded. While one is up the panels beneath are
// locked; its OK button lets them back and closes it.
#include <cstring>

#include "frontend/startup_menu.h"
#include "gfx/control.h"
#include "gfx/control_event.h"
#include "gfx/image_vars.h"
#include "gfx/presentation_flags.h"
#include "gfx/ui_root_window.h"
#include "runtime/format.h"
#include "screens/aftermath/image_vars.h"
#include "screens/aftermath/victory_cargo_rows.h"
#include "screens/aftermath/victory_sidebar.h"
#include "screens/aftermath/victory_view.h"
#include "shell/image_vars.h"
#include "shell/panel_controls.h"
#include "shell/view.h"
#include "town/image_vars.h"

namespace {

constexpr int32_t kPicture = 1, kText = 2, kHidden = 3, kOk = 4;
constexpr uint16_t kPictureEntry = 14;
constexpr uint16_t kNoShipsPicture = 6, kOfficerPicture = 7, kSailorPicture = 8, kFleetFullPicture = 9;
constexpr uint16_t kNoPicture = 0xffff;
// The sidebar's TOWN button, which opens the visit's booty panel.
constexpr int32_t kSidebarTownView = 15;

struct MessageTexts {
  const char* one;
  const char* all;
};
constexpr MessageTexts kSailorTexts = {
    "You don't have enough spare sailors to secure this ship.",
    "You don't have enough sailors in your fleet to secure all of these ships.  You will have to select which ships "
    "you wish to secure individually."};
constexpr MessageTexts kOfficerTexts = {
    "You don't have any spare officers to captain this ship.",
    "You don't have enough officers in your fleet to captain all of these ships.  You will have to select which "
    "ships you wish to secure individually."};
constexpr const char* kNoShipsText = "There are no more ships to pillage in the area.";
constexpr const char* kFleetFullText = "You can not have anymore ships in your fleet.";
constexpr const char* kOneSunkText = "1 ship sunk before you could reach it.";
constexpr const char* kSunkFormat = "%d ships sunk before you could reach them.";

const char* ByView(const MessageTexts& texts) { return OriginalVictoryCargoSingleView() ? texts.one : texts.all; }

bool OkReleased(const OriginalControlEvent* event) {
  return event->code == kUiEventReleased && event->control != nullptr && event->control->id == kOk;
}

void Dismiss(OriginalUiRoot* root) {
  ResumeOriginalVictoryPanels();
  CloseOriginalControlRoot(root);
}

void LayOut(OriginalUiRoot* root, uint16_t picture, const char* text) {
  if (root == nullptr) return;
  if (OriginalControlNode* control = FindOriginalRootControl(root, kPicture); control != nullptr && picture != kNoPicture)
    SetControlVisualPayloadAllStates(control, OriginalBundleFramePayload(g_victorySprites, kPictureEntry, picture));
  if (OriginalControlNode* message = FindOriginalRootControl(root, kText)) {
    PlaceOriginalPromptVertically(root, MeasureOriginalQuitPromptHeight(message, text));
    BindOriginalControlText(message, text);
  }
  HideOriginalControl(FindOriginalRootControl(root, kHidden));
  SetOriginalControlTextById(root, kOk, "OK", 0);
  SuspendOriginalVictoryPanels();
}

// Runs the message's opening or its OK; answers true when the OK closed it.
bool Message(OriginalControlEvent* event, uint16_t picture, const char* text) {
  if (event == nullptr) return false;
  if (event->code == kUiEventActivated) {
    LayOut(event->root, picture, text);
    return false;
  }
  if (!OkReleased(event)) return false;
  Dismiss(event->root);
  return true;
}

}  // namespace

void HandleOriginalVictorySailorMessage(OriginalControlEvent* event) {
  Message(event, kSailorPicture, ByView(kSailorTexts));
}

void HandleOriginalVictoryOfficerMessage(OriginalControlEvent* event) {
  Message(event, kOfficerPicture, ByView(kOfficerTexts));
}

void HandleOriginalVictoryMessage(OriginalControlEvent* event) {
  Message(event, kFleetFullPicture, kFleetFullText);
}

void HandleOriginalVictoryNoShipsMessage(OriginalControlEvent* event) {
  if (!Message(event, kNoShipsPicture, kNoShipsText)) return;
  if (g_townSurrendered != 0) {
    DispatchOriginalControlEvent(g_currentUiRoot, FindOriginalRootControl(g_currentUiRoot, kSidebarTownView),
                                 kUiEventPressed, 0);
    return;
  }
  RequestOriginalViewById(kViewCaribbeanMap);
}

void HandleOriginalVictorySunkShipsMessage(OriginalControlEvent* event) {
  if (event == nullptr) return;
  if (event->code == kUiEventActivated) {
    if (g_visitSunkShipCount == 0) {
      CloseOriginalControlRoot(event->root);
      ActivateOriginalControlRoot(g_visitCashPopupRoot, kPlaceCentred);
      return;
    }
    if (g_visitSunkShipCount == 1)
      OriginalSnprintf(g_visitSunkShipsText, sizeof g_visitSunkShipsText, "%s", kOneSunkText);
    else
      OriginalSnprintf(g_visitSunkShipsText, sizeof g_visitSunkShipsText, kSunkFormat, g_visitSunkShipCount);
    LayOut(event->root, kNoPicture, g_visitSunkShipsText);
    return;
  }
  if (!Message(event, kNoPicture, g_visitSunkShipsText)) return;
  g_visitSunkShipCount = 0;
  if (g_visitCashTotal == 0 && g_visitValuablesTotal == 0.0f)
    RefreshOriginalVictoryShipSelection();
  else
    ActivateOriginalControlRoot(g_visitCashPopupRoot, kPlaceCentred);
}
