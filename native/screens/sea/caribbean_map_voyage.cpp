// Starting a voyage, the departure that sets the fleet moving, the drag of
// the zoomed map, and the town proximity of the "Port screen" button.
#include "entity/action_tree.h"
#include "entity/entity.h"
#include "entity/image_vars.h"
#include "entity/point_distance.h"
#include "extras/map_pins.h"
#include "gfx/control.h"
#include "gfx/image_vars.h"
#include "gfx/pointer_input.h"
#include "gfx/presentation_flags.h"
#include "gfx/ui_root_window.h"
#include "platform/cursor.h"
#include "screens/sea/caribbean_map_handler.h"
#include "screens/sea/caribbean_map_scene.h"
#include "screens/sea/caribbean_map_state.h"
#include "screens/sea/image_vars.h"
#include "shell/image_vars.h"
#include "shell/movie_queue.h"
#include "shell/software_cursor.h"
#include "ships/fleet.h"
#include "ships/image_vars.h"
#include "ships/route_planning.h"
#include "ships/ship.h"
#include "ships/ship_actions.h"
#include "ships/ship_type_tables.h"
#include "world/image_vars.h"
#include "world/post_battle_record.h"
#include "world/town_records.h"

namespace {

constexpr uint32_t kLastMarkedTown = 85;
constexpr uint8_t kFullSail = 255;
constexpr int32_t kTargetPanelTemplate = 10;
constexpr uint8_t kRightButtonHeld = 0x4;

OriginalControlNode* Control(int32_t id) { return FindOriginalRootControl(g_currentUiRoot, id); }

void SetVoyageButtons() {
  ClearOriginalControlFlag2(Control(kMapStopControl));
  SetOriginalControlFlag2(Control(kMapStartVoyageControl));
  g_worldMapFlags &= ~(kWorldMapAnchored | kWorldMapStopCruising);
}

void DepartFromPort(OriginalShip* flagship) {
  uint32_t shortOf = CountOriginalFleetShipsShortOfSailors(flagship);
  g_prizeSettlementGate = 0;
  if (ComputeOriginalPostBattleRecordGrandTotal(&og_alias_g_dockBattleRecord) != 0) {
    ActivateOriginalControlRoot(g_dockWarningRoot, kPlaceCentred);
  } else if (shortOf == 0) {
    ResumeOriginalMapDeparture00483010();
  } else {
    if (g_currentUiRoot != nullptr) g_currentUiRoot->handler = nullptr;
    ActivateOriginalControlRoot(g_shipsInDockRoot, kPlaceCentred);
  }
  SetVoyageButtons();
}

void ReleaseChildren(OriginalEntityActionNode* action) {
  auto* child = static_cast<OriginalEntityActionNode*>(action->firstChild);
  for (int32_t i = action->childCount; i > 0 && child != nullptr; --i) {
    auto* next = static_cast<OriginalEntityActionNode*>(child->siblingNext);
    ReleaseOriginalEntityActionNode(child);
    if (next == child) break;
    child = next;
  }
}

void SetPlayerShipSailing(OriginalShip* ship) {
  OriginalEntity& e = ship->header;
  if ((e.flags & kShipFleetLeader) != 0) {
    PrepareOriginalFleetFollowerActions(ship, kKindFollowLeader, 0);
    e.flags = (e.flags & ~(kShipHoveTo | kShipSailOverride)) | kShipUnderWay;
    if (ship->objectUi != nullptr && g_activeViewId == kViewBattle &&
        OriginalObjectUiTemplateId(ship->objectUi) == kTargetPanelTemplate)
      ReleaseOriginalObjectUi(&ship->objectUi);
  }
  ship->sailOverride = kFullSail;
  e.flags |= kShipSailOverride;
}

}  // namespace

// Mended: a type past the table (a rowing boat) needs no sailors rather than
// reading beside it.
bool OriginalShipShortOfSailors(const OriginalShip* ship) {
  return ship->shipType < kShipTypeCount && ship->sailorCount < g_minSailorsByShipClass[ship->shipType];
}

uint32_t CountOriginalFleetShipsShortOfSailors(OriginalShip* flagship) {
  uint32_t shortOf = 0;
  ForEachOriginalShipOfFleet(flagship, [&](OriginalShip* s) { shortOf += OriginalShipShortOfSailors(s) ? 1 : 0; });
  return shortOf;
}

void StartOriginalCaribbeanVoyage() {
  ClearOriginalMapAlertFlag4();
  CloseOriginalControlRoot(g_mapOnArrival2Root);
  OriginalShip* flagship = OriginalPrimaryShip();
  if (flagship == nullptr) return;
  if ((g_worldMapFlags & kWorldMapFlagshipSelected) != 0 && (flagship->header.flags & kShipInPort) != 0) {
    DepartFromPort(flagship);
    return;
  }
  g_worldMapFlags |= kWorldMapVoyage;
  ResumeOriginalMapDeparture00483010();
  g_prizeSettlementGate = 0;
  SetVoyageButtons();
  RequestOriginalQueuedMovie("gfx/ad/cnk/cnack.smk", 0, 1, nullptr, 0);
}

void ResumeOriginalMapDeparture00483010() {
  OriginalShip* flagship = OriginalPrimaryShip();
  OriginalEntityActionNode* route =
      flagship != nullptr ? FindOriginalEntityActionByTag(&flagship->header.actionRoot, kKindPlayerRoute) : nullptr;
  ClearOriginalMapAlertFlag4();
  if (route == nullptr) return;
  ReleaseChildren(route);
  og_alias_g_currentTownIndex = og_alias_g_lastDepartedTownIndex;
  auto* ship = static_cast<OriginalShip*>(og_alias_g_activeShipHead);
  for (uint32_t i = 0; ship != nullptr && i < og_alias_g_activeShipCount;
       ++i, ship = static_cast<OriginalShip*>(ship->header.classNext))
    if (ship->header.allegiance == kAllegiancePlayer) SetPlayerShipSailing(ship);
  ClearOriginalFleetFlag400(flagship);
  g_worldMapFlags |= kWorldMapVoyage;
  g_activeSimState = kSimWorld;
}

void RightPressOriginalCaribbeanMapPicture(OriginalControlEvent* event) {
  if ((g_worldMapFlags & (kWorldMapZoomed | kWorldMapVoyage)) == kWorldMapZoomed) {
    g_mapSavedCursor = static_cast<uint32_t>(reinterpret_cast<uintptr_t>(SetCursor(nullptr)));
    SelectOriginalCursor(kCursorNone);
    g_mapDragStartX = event->pointerX - g_mapDragDeltaX;
    g_mapDragStartY = event->pointerY - g_mapDragDeltaY;
    if (event->root != nullptr) {
      event->root->handler = HandleOriginalCaribbeanMapDrag;
      event->root->flags |= kUiEventPointerPoll;
    }
    PlayOriginalMapClick(event, kClickAccepted);
  }
  OriginalSceneryEntity* marker = OriginalMapMarkerOf(g_hoveredEntity, kMarkerTown);
  if (marker == nullptr) return;
  g_mapSelectedIndex = -1;
  if (marker->markerIndex > static_cast<int32_t>(kLastMarkedTown)) return;
  g_mapSelectedTown = static_cast<int16_t>(marker->markerIndex);
  PlayOriginalMapClick(event, kClickAccepted);
  ActivateOriginalControlRoot(g_townInfoRoot, kPlaceOnPointer);
}

// Kept: the pan position follows the pointer's absolute position, so the
// picture jumps to it at the drag's first poll.
void HandleOriginalCaribbeanMapDrag(OriginalControlEvent* event) {
  if (event->code != kUiEventPointerPoll) return;
  g_mapPanOffsetX = event->pointerX;
  g_mapPanOffsetY = event->pointerY;
  if ((event->buttons & kRightButtonHeld) != 0) return;
  SetCursor(reinterpret_cast<HCURSOR>(static_cast<uintptr_t>(g_mapSavedCursor)));
  SelectOriginalCursor(kCursorNormal);
  SetOriginalPointerBounds(nullptr);
  g_mapDragDeltaX = g_mapPanOffsetX - g_mapDragStartX;
  g_mapDragDeltaY = g_mapPanOffsetY - g_mapDragStartY;
  if (event->root != nullptr) {
    event->root->flags &= ~kUiEventPointerPoll;
    event->root->handler = MapPinsHandleOriginalCaribbeanMapScreen;
  }
}

void RefreshOriginalCaribbeanTownProximityControl() {
  OriginalControlNode* button = Control(kMapPortScreenControl);
  OriginalShip* flagship = OriginalPrimaryShip();
  if (button == nullptr) return;
  if (flagship != nullptr) {
    for (uint32_t town = 0; town < kTownCount; ++town) {
      const OriginalTownRecord& t = g_townRecords[town];
      if (ApproximatePointDistance(EntityX(&flagship->header), EntityY(&flagship->header), t.worldX, t.worldY) <
          kMapTownProximity) {
        ClearOriginalControlFlag4(button);
        return;
      }
    }
  }
  SetOriginalControlFlag4(button);
}
