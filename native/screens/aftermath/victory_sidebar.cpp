#include "screens/aftermath/victory_sidebar.h"

#include <initializer_list>

#include "audio/audio_streams.h"
#include "audio/image_vars.h"
#include "entity/entity.h"
#include "entity/point_geometry.h"
#include "frontend/log_book.h"
#include "gfx/control.h"
#include "gfx/control_event.h"
#include "gfx/image_vars.h"
#include "gfx/presentation_flags.h"
#include "gfx/ui_root_window.h"
#include "hires/movie_binding.h"
#include "screens/aftermath/image_vars.h"
#include "screens/aftermath/victory_cargo_rows.h"
#include "screens/aftermath/victory_view.h"
#include "screens/battle/image_vars.h"
#include "screens/sea/image_vars.h"
#include "shell/image_vars.h"
#include "shell/movie_queue.h"
#include "ships/fleet.h"
#include "ships/post_battle_share.h"
#include "town/image_vars.h"
#include "world/fleet_walk.h"
#include "world/image_vars.h"
#include "world/post_battle_record.h"
#include "world/town_records.h"
#include "world/tuning_block.h"

namespace {

enum SidebarControl : int32_t {
  kMovie = 5,
  kFameCaption = 6,
  kInfamyCaption = 7,
  kHoardCaption = 8,
  kBootyTab = 10,
  kOccupyTab = 11,
  kTortureTab = 12,
  kDestroyTab = 13,
  kShipView = 14,
  kTownView = 15,
  kSingle = 16,
  kAll = 17,
  kSecure = 18,
  kKill = 19,
  kSink = 20,
  kToPort = 25,
  kToMap = 26,
  kToSailing = 27,
  kToBattle = 28,
  kHiddenButton = 29,
  kLogBook = 100,
};

// The sea-pillage panel's ship browsing buttons and its name line.
constexpr int32_t kShipName = 1, kPreviousShip = 2, kNextShip = 3, kBrowse4 = 4, kBrowse5 = 5;
constexpr int32_t kLogBookClick = 3;
constexpr uint8_t kFullVolume = 255;
constexpr uint32_t kLastPortTown = 80;

// The leave buttons: destination view and shared message entry.
struct LeaveButton {
  int32_t id;
  uint32_t view;
  int32_t message;
};
constexpr LeaveButton kLeaveButtons[] = {
    {kToPort, kViewFrontPort, 9},
    {kToMap, kViewCaribbeanMap, 11},
    {kToSailing, kViewSailing, 8},
    {kToBattle, kViewBattle, 1},
};

struct ActionCaptions {
  const char* secure;
  const char* kill;
  const char* sink;
};
constexpr ActionCaptions kOneShip = {"SECURE SHIP", "KILL THIS CREW", "SINK SHIP"};
constexpr ActionCaptions kAllShips = {"SECURE ALL SHIPS", "KILL ALL CREWS", "SINK ALL SHIPS"};

OriginalControlNode* Control(int32_t id) { return FindOriginalRootControl(g_currentUiRoot, id); }

void Caption(int32_t id, const char* text) { SetOriginalControlTextById(g_currentUiRoot, id, text, 0); }

void Show(int32_t id, bool shown) {
  OriginalControlNode* control = Control(id);
  if (control == nullptr) return;
  if (shown)
    ShowOriginalControl(control);
  else
    HideOriginalControl(control);
}

void Pressed(int32_t id, bool pressed) {
  OriginalControlNode* control = Control(id);
  if (control == nullptr) return;
  if (pressed)
    SetOriginalControlFlag2(control);
  else
    ClearOriginalControlFlag2(control);
}

void Greyed(int32_t id, bool greyed) {
  OriginalControlNode* control = Control(id);
  if (control == nullptr) return;
  if (greyed)
    SetOriginalControlFlag4(control);
  else
    ClearOriginalControlFlag4(control);
}

void ActionButtons(const ActionCaptions& captions, bool shown) {
  Caption(kSecure, captions.secure);
  Caption(kKill, captions.kill);
  Caption(kSink, captions.sink);
  for (int32_t id : {kSecure, kKill, kSink}) Show(id, shown);
}

void OpenPanel(OriginalUiRoot* panel) {
  ActivateOriginalControlRoot(panel, kPlaceLayout);
  g_activePanelRoot = panel;
}

// The active panel is told it closes by its close box, then closed.
void SwitchPanel(OriginalUiRoot* panel) {
  if (OriginalUiRoot* active = g_activePanelRoot) {
    DispatchOriginalControlEvent(active, nullptr, kUiEventCloseBox, 0);
    CloseOriginalControlRoot(active);
  }
  OpenPanel(panel);
}

void OpenMessage(OriginalUiRoot* root) { ActivateOriginalControlRoot(root, kPlaceCentred); }

bool PortWithinReach() {
  OriginalShip* flagship = OriginalPrimaryShip();
  if (flagship == nullptr) return false;
  int32_t x = EntityX(&flagship->header), y = EntityY(&flagship->header);
  uint32_t town = FindOriginalNearestEligibleTown(x, y, 0);
  if (town >= kLastPortTown) return false;
  int32_t distance = CalculateOriginalPointDistance(x, y, g_townRecords[town].worldX, g_townRecords[town].worldY);
  return static_cast<uint32_t>(distance) < kVictorySweepRange;
}

void ActivateLand() {
  for (int32_t id = kBootyTab; id <= kTownView; ++id) Show(id, true);
  Caption(kBootyTab, "BOOTY");
  Caption(kOccupyTab, "OCCUPY");
  Caption(kTortureTab, "TORTURE");
  Caption(kDestroyTab, "DESTROY");
  Caption(kShipView, "SHIP");
  Caption(kTownView, "TOWN");
  for (int32_t id = kBootyTab; id <= kTownView; ++id) Pressed(id, id == kBootyTab || id == kTownView);
  Caption(kSingle, "SINGLE");
  Pressed(kSingle, true);
  Caption(kAll, "ALL");
  Show(kSingle, false);
  Show(kAll, false);
  ActionButtons(kOneShip, false);
  OpenPanel(g_visitBootyRoot);
  Greyed(kToPort, false);
  Greyed(kToSailing, true);
  Greyed(kToBattle, true);
  Show(kHiddenButton, false);
  if (g_visitTortureTabVisible == 0) Show(kTortureTab, false);
  if (g_visitDestroyTabVisible == 0) Show(kDestroyTab, false);
}

void ActivateSea() {
  for (int32_t id = kBootyTab; id <= kTownView; ++id) Show(id, false);
  Show(kHiddenButton, false);
  Caption(kSingle, "SINGLE");
  Pressed(kSingle, true);
  Show(kSingle, true);
  Caption(kAll, "ALL");
  Pressed(kAll, false);
  Show(kAll, true);
  ActionButtons(kOneShip, true);
  OpenPanel(g_victorySeaPillageRoot);
  OpenMessage(g_visitSunkShipsRoot);
  Greyed(kToPort, !PortWithinReach());
}

void Activate() {
  MoviesBindOriginalQueuedMovieControl(Control(kMovie));
  if (g_townSurrendered != 0)
    ActivateLand();
  else
    ActivateSea();
  g_victorySingleShipFlag = 1;
  Caption(kFameCaption, "FAME");
  Caption(kInfamyCaption, "INFAMY");
  Caption(kHoardCaption, "HOARD");
}

OriginalUiRoot* TabPanel(int32_t id) {
  switch (id) {
    case kBootyTab: return g_visitBootyRoot;
    case kOccupyTab: return g_visitOccupyRoot;
    case kTortureTab: return g_visitTortureRoot;
    default: return g_visitDestroyRoot;
  }
}

void PressTab(int32_t id) {
  OriginalUiRoot* panel = TabPanel(id);
  if (panel == g_activePanelRoot) return;
  SwitchPanel(panel);
  for (int32_t tab = kBootyTab; tab <= kDestroyTab; ++tab) Pressed(tab, tab == id);
  ++g_victoryScreenActionCount;
}

void PressShipView() {
  if (g_victorySeaPillageRoot == g_activePanelRoot) return;
  SwitchPanel(g_victorySeaPillageRoot);
  if (g_victoryShipCount == 0) OpenMessage(g_visitNoShipsRoot);
  for (int32_t id = kBootyTab; id <= kTownView; ++id) Pressed(id, id == kShipView);
}

void PressTownView() {
  if (g_victorySeaPillageRoot != g_activePanelRoot) return;
  SwitchPanel(g_visitBootyRoot);
  for (int32_t id = kBootyTab; id <= kTownView; ++id) Pressed(id, id == kBootyTab || id == kTownView);
}

void RefreshCargo() {
  RefreshOriginalVictoryCargoScrollButtons();
  RefreshOriginalVictoryCargoRows();
}

void PressSingle(bool single) {
  if (single)
    g_victorySingleShipFlag |= 1;
  else
    g_victorySingleShipFlag &= ~1;
  Pressed(kSingle, single);
  Pressed(kAll, !single);
  const ActionCaptions& captions = single ? kOneShip : kAllShips;
  Caption(kSecure, captions.secure);
  Caption(kKill, captions.kill);
  Caption(kSink, captions.sink);
  g_victoryCargoScrollIndex = FindShippingVictoryCargoRow(0, 1, single, g_victorySelectedShipIndex, 0);
  RefreshCargo();
}

void PressLogBook(const OriginalControlEvent* event) {
  RequestOriginalSound(g_uiClickSounds, kLogBookClick, event->pointerX, event->pointerY, 1, 0, kFullVolume, 0);
  OpenOverlayPanel(0, 0);
}

void RefreshAfterAction() {
  RefreshOriginalVictoryShipSelection();
  RefreshOriginalVictoryCargoRows();
  RefreshOriginalVictoryCargoGauge();
}

void Leave(int32_t id) {
  for (const LeaveButton& button : kLeaveButtons)
    if (button.id == id) OpenOriginalLeavingConfirmation(static_cast<int32_t>(button.view), button.message, 0);
}

void Press(const OriginalControlEvent* event) {
  int32_t id = event->control->id;
  switch (id) {
    case kBootyTab:
    case kOccupyTab:
    case kTortureTab:
    case kDestroyTab: return PressTab(id);
    case kShipView: return PressShipView();
    case kTownView: return PressTownView();
    case kSingle: return PressSingle(true);
    case kAll: return PressSingle(false);
    case kLogBook: return PressLogBook(event);
    default: return;
  }
}

void Release(int32_t id) {
  switch (id) {
    case kSecure:
      if (SecureOriginalVictoryShipsByView()) RefreshAfterAction();
      return;
    case kKill:
      if (ActOnOriginalVictoryCrews(0, 1)) RefreshAfterAction();
      return;
    case kSink:
      if (!ActOnOriginalVictoryCrews(1, 0)) return;
      RefreshOriginalVictoryShipSelection();
      UpdateOriginalVictoryCargoCapacity();
      RefreshOriginalVictoryCargoRows();
      RefreshOriginalVictoryCargoGauge();
      return;
    default: return Leave(id);
  }
}

OriginalControlNode* Browse(int32_t id) { return FindOriginalRootControl(g_victorySeaPillageRoot, id); }

void GreyBrowse(int32_t id) {
  if (OriginalControlNode* control = Browse(id)) SetOriginalControlFlag4(control);
}

}  // namespace

void HandleOriginalVictorySidebar(OriginalControlEvent* event) {
  if (event == nullptr) return;
  if (event->code == kUiEventActivated) {
    if ((g_presentationFlags & kPresentationLogBookOpen) == 0) Activate();
    return;
  }
  if (event->control == nullptr) return;
  if (event->code == kUiEventPressed) Press(event);
  if (event->code == kUiEventReleased) Release(event->control->id);
}

void RefreshOriginalVictoryShipSelection() {
  if (g_victoryShipCount <= 0) {
    g_victorySelectedShipIndex = -1;
    for (int32_t id : {kPreviousShip, kNextShip, kBrowse4, kBrowse5}) GreyBrowse(id);
    SetOriginalControlText(Browse(kShipName), "", 0);
    OpenMessage(g_visitNoShipsRoot);
    return;
  }
  if (g_victorySelectedShipIndex == g_victoryShipCount) {
    --g_victorySelectedShipIndex;
    GreyBrowse(kNextShip);
  }
  if (g_victorySelectedShipIndex == 0) GreyBrowse(kPreviousShip);
}
