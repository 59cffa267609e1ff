// The viewport's events: the pointer's shape, the left press that selects
// or attacks, the right press that opens the order panels and the release
// on open ground that sails, approaches the shore or fires at it.
#include <cstring>
#include <iterator>

#include "audio/image_vars.h"
#include "entity/entity.h"
#include "entity/entity_render.h"
#include "entity/image_vars.h"
#include "entity/object_panels.h"
#include "entity/point_geometry.h"
#include "entity/world_geometry.h"
#include "gfx/image_vars.h"
#include "gfx/presentation_flags.h"
#include "gfx/ui_root_window.h"
#include "runtime/arena.h"
#include "screens/battle/battle_camera.h"
#include "screens/battle/battle_handler.h"
#include "screens/battle/battle_panel_links.h"
#include "screens/battle/battle_selection.h"
#include "screens/battle/image_vars.h"
#include "screens/battle/ship_orders.h"
#include "screens/sea/image_vars.h"
#include "shell/image_vars.h"
#include "shell/shortcuts.h"
#include "ships/image_vars.h"
#include "ships/route_planning.h"
#include "ships/ship.h"
#include "ships/ship_actions.h"
#include "ships/ship_firing.h"
#include "terrain/terrain_source.h"
#include "town/image_vars.h"

namespace {

// Cursor items of the battle pointer.
constexpr uint32_t kCursorOverShip = 1, kCursorBattleWater = 6, kCursorNoOrder = 7, kCursorOwn = 13;
constexpr uint32_t kCursorBattleLand = 20, kCursorSurrendering = 21;
constexpr uint8_t kEdgeLeftPress = 1, kEdgeDragReleased = 0x40, kButtonDragging = 0x10;
constexpr uint32_t kKeyShift = 0x1;
constexpr uint32_t kDragClassMask = (1u << kShipClass) | (1u << kUnitClass);
constexpr uint8_t kLandBelowClass = 10, kShoreClass = 5;
constexpr uint8_t kFirstWaterClass = 12, kLastWaterClass = 16;
constexpr uint8_t kFirstPartyType = 13, kLastPartyType = 18, kLastPirateType = 15;
constexpr uint8_t kOfficerType = 16, kCaptainType = 17, kFieldCannonType = 18, kPowderBarrelType = 20;
constexpr uint32_t kChestKind = 20;
constexpr uint8_t kNoWaypoints = 255;
constexpr int32_t kBuildingPanelFrames = 10;
constexpr uint32_t kTownItemClass = kCarriedMarkerClass;
constexpr int32_t kShoreReach = 5120;
constexpr uint8_t kShoreHeadings[] = {0, 64, 128, 192};
constexpr uint32_t kStraightAheadFlags = 0x8;
constexpr uint32_t kBroadsideMode = 0x100;
constexpr int32_t kOfficerGroupRefresh = 10;

bool InRange(uint8_t v, uint8_t low, uint8_t high) { return v >= low && v <= high; }
bool WaterClass(uint8_t c) { return InRange(c, kFirstWaterClass, kLastWaterClass); }
bool SelectionEmpty() { return FirstSelectedEntity() == nullptr; }
bool PartyType(uint8_t type) { return InRange(type, kFirstPartyType, kLastPartyType); }

void Open(OriginalUiRoot* root, int placement) {
  if (root != nullptr) ActivateOriginalControlRoot(root, placement);
}

// Hands a root's own handler one event on one of its controls.
void SendToRoot(OriginalUiRoot* root, uint32_t code, int32_t controlId) {
  if (root == nullptr || root->handler == nullptr) return;
  OriginalControlEvent event{};
  event.code = code;
  event.root = root;
  event.control = FindOriginalRootControl(root, controlId);
  event.pointerX = g_pointerPositionX, event.pointerY = g_pointerPositionY;
  root->handler(&event);
}

// The selected field cannons fire at the point: how many fired.
int FireCannonsAt(int32_t x, int32_t y, int32_t z) {
  int fired = 0;
  ForEachSelected([&](OriginalEntity* e) {
    OriginalUnit* unit = AsBattleUnit(e);
    if (unit != nullptr && unit->inScene != 0 && unit->unitType == kFieldCannonType)
      fired += TriggerOriginalUnitRangedAttackEffect(unit, x, y, z) != 0;
  });
  return fired;
}

}  // namespace

uint32_t OriginalBattlePointerShape(const OriginalControlEvent* event) {
  if (g_battleTarget == nullptr && (g_pointerButtons & kButtonDragging) != 0) return kCursorNormal;
  OriginalEntity* hovered = g_hoveredEntity;
  if (hovered == nullptr) {
    if (SelectionEmpty()) return kCursorNormal;
    int32_t point[3] = {};
    ScreenToOriginalWorldPoint(event->pointerX, event->pointerY, point);
    return ReadOriginalTerrainClassAtWorld(point[0], point[1], 0) < kLandBelowClass ? kCursorBattleLand
                                                                                    : kCursorBattleWater;
  }
  if (hovered->allegiance == kAllegiancePlayer) return kCursorOwn;
  if (SelectionEmpty()) return kCursorNoOrder;
  switch (hovered->entityClass) {
    case kShipClass: return kCursorOverShip;
    case kUnitClass:
      return reinterpret_cast<const OriginalUnit*>(hovered)->surrendering != 0 ? kCursorSurrendering : kCursorOverShip;
    case kBuildingClass:
      return QueryOriginalIdleTownUnitPresent() != 0 &&
                     reinterpret_cast<const OriginalBuilding*>(hovered)->damageLimit > 0
                 ? kCursorOverShip
                 : kCursorNoOrder;
    case kTownObjectClass: return kCursorOwn;
    default: return kCursorNoOrder;
  }
}

namespace {

// The selection becomes the entity alone, whatever its kind: a plain click
// selects a unit that the selection's own rules would not take in.
void SelectAlone(OriginalEntity* entity) {
  ClearOriginalEntitySelection();
  if ((entity->flags & kEntityInactive) != 0) return;
  entity->flaggedNext = 0;
  og_alias_g_selectedEntityHead = entity;
  entity->flags |= kEntitySelected;
  if ((g_presentationFlags & kPresentationSingleSelection) != 0) g_selectedEntity = entity;
}

void PressOwn(OriginalEntity* entity) {
  if ((g_heldShortcutKeys & kKeyShift) == 0) return SelectAlone(entity);
  if ((entity->flags & kEntitySelected) != 0) {
    RemoveOriginalEntityFromFlaggedList(entity);
    return;
  }
  OriginalUnit* unit = AsBattleUnit(entity);
  if (unit == nullptr || PartyType(unit->unitType)) SelectOriginalEntity(entity);
}

// The attack panel's whole-ship order, given without opening the panel.
void AttackShip(const OriginalControlEvent* event) {
  ScreenToWorld(event->pointerX, event->pointerY, &g_pendingWaypointX, &g_pendingWaypointY);
  if (g_galleonAttackRoot == nullptr) return;
  OriginalControlEvent click{};
  click.code = kUiEventReleased;
  click.root = g_galleonAttackRoot;
  click.control = FindOriginalRootControl(g_galleonAttackRoot, kAttackWhole);
  click.pointerX = event->pointerX, click.pointerY = event->pointerY;
  HandleOriginalShipAttackPanel(&click);
}

OriginalUnit* FirstSelectedUnit() {
  OriginalUnit* first = nullptr;
  ForEachSelected([&](OriginalEntity* e) {
    if (first == nullptr) first = AsBattleUnit(e);
  });
  return first;
}

// The unit turns on the target and walks toward it.
void TurnOn(OriginalUnit* unit, OriginalUnit* target) {
  if (unit == nullptr) return;
  unit->targetEntity = target;
  const OriginalEntity& t = target->header;
  DivertOriginalUnitTowardPointWithFallback(unit, EntityX(&t), EntityY(&t), static_cast<int32_t>(t.z), 1);
  unit->standOrder = 0;
  unit->holdFireOrder = 0;
}

void PressOtherUnit(OriginalUnit* unit) {
  if (unit->unitType == kPowderBarrelType) return RedirectOriginalIdleTownUnitsToTarget(&unit->header);
  if (unit->unitType >= kFirstPartyType || unit->dying != 0) return;
  auto* captor = static_cast<OriginalUnit*>(unit->combatTarget);
  if (unit->surrendering != 0) return AssignOriginalUnitEscortEntity(unit, captor);
  // Kept: only the first land unit of the selection is sent, not the rest.
  TurnOn(captor, unit);
  TurnOn(FirstSelectedUnit(), unit);
}

// A building not yet half destroyed: the selected field cannons fire at
// it; without their fire an undefended building with nothing to take shows
// its panel for 10 frames, any other is stormed by the selected land units.
void PressBuilding(OriginalBuilding* building) {
  if (building->damage >= building->damageLimit / 2) return;
  const OriginalEntity& h = building->header;
  if (FireCannonsAt(EntityX(&h), EntityY(&h), static_cast<int32_t>(h.z)) > 0) return;
  if (building->statusFlag == 0 && building->lootCash < 1 && building->lootGoods == 0) {
    bool party = QueryOriginalIdleTownUnitPresent() != 0;
    if (!party)
      building->panelCountdown = 0;
    else if (building->panelCountdown == 0)
      building->panelCountdown = kBuildingPanelFrames;
    return;
  }
  ForEachSelected([&](OriginalEntity* e) {
    OriginalUnit* unit = AsBattleUnit(e);
    if (unit == nullptr) return;
    unit->standOrder = 0;
    unit->holdFireOrder = 1;
    unit->passBuilding = EntityLink(building);
    building->lootBlocked = 0;
    AssignOriginalUnitEngagementTarget(unit, building);
    unit->anchorScale = 0;
  });
}

// Every selected land unit drops its path and goes for the chest.
void PressChest(OriginalClass7Entity* chest) {
  const OriginalEntity& c = chest->header;
  ForEachSelected([&](OriginalEntity* e) {
    OriginalUnit* unit = AsBattleUnit(e);
    if (unit == nullptr) return;
    if (unit->pathBuffer != 0 || unit->waypointCount != kNoWaypoints) {
      OriginalFree(EntityFromLink<void>(unit->pathBuffer));
      unit->pathBuffer = 0;
      unit->waypointCount = kNoWaypoints;
      unit->pathLength = unit->pathIndex = 0;
      unit->engaging = 0;
    }
    unit->targetEntity = chest;
    unit->gunCooldown = 0;
    unit->routeMarkB = 1;
    unit->returnX = EntityX(&c), unit->returnY = EntityY(&c), unit->returnZ = static_cast<int32_t>(c.z);
    DivertOriginalUnitTowardPointWithFallback(unit, EntityX(&c), EntityY(&c), static_cast<int32_t>(c.z), 1);
    unit->standOrder = 0;
  });
}

void RightPressGround() {
  g_pendingWaypointX = g_pointerTerrainWorldX, g_pendingWaypointY = g_pointerTerrainWorldY;
  g_battleTarget = nullptr;
  if (SelectionEmpty()) return;
  if (WaterClass(ReadOriginalTerrainClassAtWorld(g_pendingWaypointX, g_pendingWaypointY, 0)))
    Open(g_shipMoveRoot, kPlaceOnPointer);
  else
    FireCannonsAt(g_pendingWaypointX, g_pendingWaypointY, 0);
}

void RightPressShip(OriginalShip* ship) { OpenOriginalShipOrderPanel(ship); }

void OpenUnitPanel(OriginalUnit* unit, OriginalUiRoot* root) {
  g_battleTarget = &unit->header;
  Open(root, kPlaceBelowPointer);
}

void RightPressUnit(OriginalUnit* unit) {
  uint8_t type = unit->unitType;
  if (type == kPowderBarrelType) return RedirectOriginalIdleTownUnitsToTarget(&unit->header);
  if (unit->header.allegiance != kAllegiancePlayer) {
    // A unit that follows a leader is already a prisoner.
    if (unit->surrendering != 0) OpenUnitPanel(unit, unit->following != 0 ? g_prisonerRoot : g_surrenderedUnitsRoot);
    return;
  }
  if (type == kOfficerType || type == kCaptainType)
    OpenUnitPanel(unit, g_officerCommandsRoot);
  else if (type == kFieldCannonType)
    OpenUnitPanel(unit, g_attachCannonRoot);
  else if (InRange(type, kFirstPartyType, kLastPirateType))
    OpenUnitPanel(unit, g_pirateCommandsRoot);
}

void RightPressBuilding(OriginalBuilding* building) {
  g_battleTarget = &building->header;
  int fired =
      FireCannonsAt(EntityX(&building->header), EntityY(&building->header), static_cast<int32_t>(building->header.z));
  if (fired == 0 && QueryOriginalIdleTownUnitPresent() != 0) Open(g_buildingAttackRoot, kPlaceOnPointer);
}

// Shore: the ships hold, stop and approach the point when water lies
// 5,120 units away in one of the four main directions.
void ApproachShore(int32_t x, int32_t y) {
  bool water = false;
  for (uint8_t heading : kShoreHeadings) {
    int32_t px = 0, py = 0;
    OffsetOriginalPositionByHeading(x, y, heading, kShoreReach, &px, &py);
    if (WaterClass(ReadOriginalTerrainClassAtWorld(px, py, 0))) {
      water = true;
      break;
    }
  }
  if (!water) return;
  ForEachSelected([&](OriginalEntity* e) {
    OriginalShip* ship = AsBattleShip(e);
    if (ship == nullptr) return;
    AnchorOriginalShipAtPoint(ship, x, y, kShipKindBattleOrder);
  });
}

void SailShip(OriginalShip* ship, int32_t x, int32_t y) {
  OriginalEntity& h = ship->header;
  if (ship->shipType == kShipTypeRowingBoat) {
    AnchorOriginalShipAtPoint(ship, x, y, kShipKindPopupOrder);
    return;
  }
  if (ship->shipType < kShipTypeRowingBoat &&
      AddOriginalShipCallbackAction(ship, kStraightAheadFlags, h.actionRoot.depth,
                                    RunOriginalShipAction004c5cc0 /* straight ahead */,
                                    kShipKindSailAhead) != nullptr) {
    // The heading from the ship toward the point, in 16-unit steps.
    ship->wantedHeading = CalculateOriginalByteHeading(x >> 4, y >> 4, EntityX(&h) >> 4, EntityY(&h) >> 4);
    ReleaseOriginalShipSteering(ship);
  }
  ship->statusMode = kOrderContinue;
}

void SailTo(int32_t x, int32_t y) {
  ForEachSelected([&](OriginalEntity* e) {
    OriginalShip* ship = AsBattleShip(e);
    if (ship == nullptr) return;
    SailShip(ship, x, y);
    ClearOriginalFleetFlag400(ship);
  });
}

void FireAt(int32_t x, int32_t y) {
  ForEachSelected([&](OriginalEntity* e) {
    if (OriginalShip* ship = AsBattleShip(e)) RequestOriginalShipFiring(ship, nullptr, kBroadsideMode, x, y);
  });
}

}  // namespace

void SelectOriginalBattleDragRectangle() {
  if (g_battleTarget != nullptr) return;
  SelectOriginalEntitiesInRectangle(g_leftDragOriginX, g_leftDragOriginY, g_pointerPositionX, g_pointerPositionY,
                                    kDragClassMask, (g_heldShortcutKeys & kKeyShift) == 0);
}

void PollOriginalBattleViewportPointer(OriginalControlEvent* event) {
  SelectOriginalCursor(OriginalBattlePointerShape(event));
}

void PressOriginalBattleViewport(OriginalControlEvent* event) {
  if ((g_pointerEdges & kEdgeLeftPress) == 0) return;
  OriginalEntity* hovered = g_hoveredEntity;
  g_battleTarget = hovered;
  if (hovered == nullptr) return;
  if (hovered->allegiance == kAllegiancePlayer) return PressOwn(hovered);
  switch (hovered->entityClass) {
    case kShipClass: AttackShip(event); return;
    case kUnitClass: PressOtherUnit(reinterpret_cast<OriginalUnit*>(hovered)); return;
    case kBuildingClass: PressBuilding(reinterpret_cast<OriginalBuilding*>(hovered)); return;
    case kTownObjectClass:
      if (reinterpret_cast<OriginalClass7Entity*>(hovered)->kind == kChestKind)
        PressChest(reinterpret_cast<OriginalClass7Entity*>(hovered));
      return;
    default: return;
  }
}

void RightPressOriginalBattleViewport(OriginalControlEvent*) {
  OriginalEntity* hovered = g_hoveredEntity;
  if (hovered == nullptr) return RightPressGround();
  switch (hovered->entityClass) {
    case kShipClass: RightPressShip(reinterpret_cast<OriginalShip*>(hovered)); return;
    case kUnitClass: RightPressUnit(reinterpret_cast<OriginalUnit*>(hovered)); return;
    case kBuildingClass: RightPressBuilding(reinterpret_cast<OriginalBuilding*>(hovered)); return;
    case kTownObjectClass:
      if (reinterpret_cast<OriginalClass7Entity*>(hovered)->kind == kChestKind) {
        g_battleTarget = hovered;
        Open(g_treasureChestRoot, kPlaceBelowPointer);
      }
      return;
    case kTownItemClass:
      g_battleTarget = hovered;
      RedirectOriginalUnlinkedTownUnitsToTarget(hovered);
      return;
    default: return;
  }
}

void ReleaseOriginalBattleViewport(OriginalControlEvent*) {
  if ((g_pointerEdges & kEdgeDragReleased) != 0) return SelectOriginalBattleDragRectangle();
  if (g_hoveredEntity != nullptr) return;
  int32_t x = g_pendingWaypointX = g_pointerTerrainWorldX;
  int32_t y = g_pendingWaypointY = g_pointerTerrainWorldY;
  uint8_t terrainClass = ReadOriginalTerrainClassAtWorld(x, y, 0);
  if (terrainClass == kShoreClass)
    ApproachShore(x, y);
  else if (WaterClass(terrainClass))
    SailTo(x, y);
  else
    FireAt(x, y);
  SendToRoot(g_officerGroupRoot, kUiEventPressed, kOfficerGroupRefresh);
}
