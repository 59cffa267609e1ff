// "DockWarning" and "ShipsInDock": the checks of a departure from a port,
// goods left on the dock and ships short of sailors.
#include "audio/audio_streams.h"
#include "entity/entity.h"
#include "gfx/control.h"
#include "gfx/image_vars.h"
#include "gfx/presentation_flags.h"
#include "gfx/ui_root_window.h"
#include "runtime/format.h"
#include "screens/sea/caribbean_map_handler.h"
#include "screens/sea/caribbean_map_state.h"
#include "screens/sea/image_vars.h"
#include "screens/sea/map_panels.h"
#include "shell/image_vars.h"
#include "shell/movie_queue.h"
#include "shell/panel_controls.h"
#include "shell/view.h"
#include "ships/fleet.h"
#include "ships/image_vars.h"
#include "ships/post_battle_share.h"
#include "ships/ship.h"
#include "ships/ship_stores.h"
#include "ships/ship_type_tables.h"
#include "world/image_vars.h"
#include "world/post_battle_record.h"

namespace {

constexpr int32_t kLoadUnitsPerTon = 2048;
constexpr int32_t kPersonsPerPeso = 10;
constexpr uint32_t kCannotMoveAll = kControlTranslucent | kControlDisabled;
constexpr const char* kGoodsOnDockText =
    "You still have goods on the dock. If you leave port the goods will be lost. You must go to Fleet Screen if you "
    "want to put the goods onto your fleet. What do you wish to do?";

OriginalPostBattleRecord* Dock() { return &og_alias_g_dockBattleRecord; }

bool DockHoldsAnything() { return ComputeOriginalPostBattleRecordGrandTotal(Dock()) != 0; }

// The fleet's hold in load units, truncated after each ship, and its load
// (each ship's recomputed).
void FleetCapacityAndLoad(int32_t* capacity, int32_t* load) {
  *capacity = *load = 0;
  OriginalShip* flagship = OriginalPrimaryShip();
  if (flagship == nullptr) return;
  ForEachOriginalShipOfFleet(flagship, [&](OriginalShip* ship) {
    // Mended: a type past the table (a rowing boat) adds no hold rather
    // than reading beside it.
    float tons = ship->shipType < kShipTypeCount ? g_shipClassCapacity[ship->shipType] : 0.0f;
    *capacity = static_cast<int32_t>(static_cast<float>(*capacity) + tons * kLoadUnitsPerTon);
    CalculateOriginalUnitValuationTotal(ship);
    *load += static_cast<int32_t>(ship->loadTotal);
  });
}

void ActivateDockWarning(OriginalUiRoot* root) {
  StopOriginalFourAudioChannels();
  if (FindOriginalRootControl(root, kPanelMessageControl) != nullptr) {
    int32_t capacity = 0, load = 0;
    FleetCapacityAndLoad(&capacity, &load);
    auto share = static_cast<int32_t>(ComputeOriginalPostBattleScore(Dock()));
    bool surplus = capacity < share + load;
    // The texts outgrow a caption: the control shows them from their buffer.
    BindOriginalControlText(FindOriginalRootControl(root, kPanelMessageControl),
                            surplus ? OriginalMapPortText(kPortTextSurplusGoods) : kGoodsOnDockText);
    SetOriginalControlTextById(root, kDockMoveControl, OriginalMapPortText(kPortTextMoveToShips), 0);
    if (OriginalControlNode* move = FindOriginalRootControl(root, kDockMoveControl))
      move->flags = surplus ? move->flags | kCannotMoveAll : move->flags & ~kCannotMoveAll;
  }
  SetOriginalControlTextById(root, kDockLeaveControl, "Leave Goods Behind", 0);
  SetOriginalControlTextById(root, kDockFleetScreenControl, "Go to Fleet Screen", 0);
}

// The dock's people cost a peso for every ten; the dock is emptied.
void PayAndClearDock() {
  const OriginalPostBattleRecord* d = Dock();
  og_alias_g_playerGoldBalance -= (d->gunners + d->marines + d->sailors + d->officers) / kPersonsPerPeso;
  OriginalFunction004204a0(Dock(), 0);
}

void LeaveGoods(OriginalUiRoot* root) {
  PayAndClearDock();
  ResumeOriginalMapDeparture00483010();
  CloseOriginalControlRoot(root);
}

void MoveToShips(OriginalUiRoot* root) {
  if (DockHoldsAnything()) OriginalFunction00421fd0(Dock(), OriginalPrimaryShip(), kPostBattleAllCategories, 0);
  if (DockHoldsAnything()) {
    ActivateDockWarning(root);
    return;
  }
  PayAndClearDock();
  g_dockSupplyExtraTotal = 0;
  ComputeOriginalMapSupplyNeeds();
  ResumeOriginalMapDeparture00483010();
  CloseOriginalControlRoot(root);
}

uint32_t FleetSize(OriginalShip* ship) { return OriginalFleetMemberCount(OriginalFleetLeaderOf(ship)); }

void ActivateShipsInDock(OriginalUiRoot* root) {
  TakeOriginalMapHandlerAway();
  StopOriginalFourAudioChannels();
  OriginalShip* flagship = OriginalPrimaryShip();
  g_insufficientSailorsCount = 0;
  if (FindOriginalRootControl(root, kPanelMessageControl) == nullptr || flagship == nullptr) return;
  g_insufficientSailorsCount = CountOriginalFleetShipsShortOfSailors(flagship);
  char text[256];
  OriginalSnprintf(text, sizeof text, "%s %d %s", OriginalMapPortText(kPortTextYouHave),
                   static_cast<int>(g_insufficientSailorsCount), OriginalMapPortText(kPortTextCannotSail));
  BindOriginalControlText(FindOriginalRootControl(root, kPanelMessageControl), nullptr);
  SetOriginalControlTextById(root, kPanelMessageControl, text, 0);
  SetOriginalControlTextById(root, kShipsLeaveControl, OriginalMapPortText(kPortTextLeaveBehind), 0);
  SetOriginalControlTextById(root, kShipsFleetScreenControl, "Go to Fleet Screen", 0);
  OriginalControlNode* leave = FindOriginalRootControl(root, kShipsLeaveControl);
  if (g_insufficientSailorsCount != 0 && g_insufficientSailorsCount >= FleetSize(flagship))
    SetOriginalControlFlag4(leave);
  else
    ClearOriginalControlFlag4(leave);
  if (g_insufficientSailorsCount != 0) RequestOriginalQueuedMovie(kNoCrewMovie, 0, 0, nullptr, 0);
}

// Ships short of sailors stay in port while the fleet keeps one ship; the
// next link is read before a ship goes.
void LeaveShipsBehind(OriginalUiRoot* root) {
  OriginalShip* flagship = OriginalPrimaryShip();
  if (g_insufficientSailorsCount != 0 && flagship != nullptr) {
    g_insufficientSailorsCount = 0;
    ForEachOriginalFleetShip(flagship, FleetSize(flagship), [](OriginalShip* ship) {
      if (OriginalShipShortOfSailors(ship) && FleetSize(ship) > 1) ReleaseOriginalEntity(&ship->header);
    });
  }
  if (g_dockWarningRoot != nullptr) g_dockWarningRoot->handler = HandleOriginalMapDockWarning00483120;
  GiveOriginalMapHandlerBack();
  CloseOriginalControlRoot(root);
  ResumeOriginalMapDeparture00483010();
}

}  // namespace

void OpenOriginalMapFleetScreen() {
  g_worldMapFlags |= kWorldMapOpenFleetWindow;
  __atomic_and_fetch(&g_presentationFlags, ~kPresentationLandingSitePort, __ATOMIC_ACQ_REL);
  GiveOriginalMapHandlerBack();
  RequestOriginalViewById(kViewFrontPort);
}

void HandleOriginalMapDockWarning00483120(OriginalControlEvent* event) {
  if (event->code == kUiEventActivated) {
    ActivateDockWarning(event->root);
    return;
  }
  if (event->code != kUiEventReleased || event->control == nullptr) return;
  PlayOriginalMapClick(event, kClickOther);
  switch (event->control->id) {
    case kDockFleetScreenControl: OpenOriginalMapFleetScreen(); return;
    case kDockLeaveControl: LeaveGoods(event->root); return;
    case kDockMoveControl: MoveToShips(event->root); return;
    default: return;
  }
}

void HandleOriginalMapShipsInDock00483700(OriginalControlEvent* event) {
  if (event->code == kUiEventActivated) {
    ActivateShipsInDock(event->root);
    return;
  }
  if (event->code != kUiEventReleased || event->control == nullptr) return;
  PlayOriginalMapClick(event, kClickOther);
  switch (event->control->id) {
    case kShipsFleetScreenControl: OpenOriginalMapFleetScreen(); return;
    case kShipsLeaveControl: LeaveShipsBehind(event->root); return;
    default: return;
  }
}
