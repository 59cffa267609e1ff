#include "town/unit_behaviour_links.h"

#include "entity/entity.h"
#include "gfx/presentation_flags.h"
#include "town/unit.h"
#include "town/unit_scene.h"

void UpdateOriginalUnitTargetSelection(OriginalUnit*) {}
void UpdateOriginalUnitMoraleCounter(OriginalUnit*) {}
void AdvanceOriginalUnitDispatchingMeter(OriginalUnit*) {}
void TickOriginalUnitDispatchingTimer(OriginalUnit*, int32_t) {}
void AdvanceOriginalUnitDispatchingMode(OriginalUnit*) {}
void RollOriginalUnitWanderChance(OriginalUnit*) {}
void SelectOriginalUnitDispatchMoveTarget(OriginalUnit*) {}
int ResolveOriginalUnitNextWaypointAction(OriginalUnit*) { return 0; }
void RefreshOriginalUnitMovementProbes(OriginalUnit*, int32_t) {}
int AlignOriginalUnitHeadingToTarget(OriginalUnit*) { return 0; }
void RelocateOriginalUnitIntoContainingBuilding(OriginalUnit*) {}

namespace {

void WalkStraightTo(OriginalUnit* unit, int32_t x, int32_t y) {
  unit->destX = x;
  unit->destY = y;
  unit->unitState = kUnitMoving;
  unit->moving = 1;
}

}  // namespace

int RedirectOriginalUnitDestination(OriginalUnit* unit, int32_t x, int32_t y, int32_t) {
  unit->targetEntity = nullptr;
  WalkStraightTo(unit, x, y);
  return 1;
}

int StartOriginalUnitApproachMovement(OriginalUnit* unit, int32_t x, int32_t y, int32_t, int32_t) {
  WalkStraightTo(unit, x, y);
  return 1;
}

int RerouteOriginalUnitTowardPoint(OriginalUnit* unit, int32_t x, int32_t y, int32_t) {
  WalkStraightTo(unit, x, y);
  return 1;
}

void ResetOriginalUnitMotion(OriginalUnit* unit) {
  unit->header.speed = 0;
  unit->destX = unit->homeX = EntityX(&unit->header);
  unit->destY = unit->homeY = EntityY(&unit->header);
  unit->waypointCount = 255;
}

int UpdateOriginalUnitIdleWanderTarget(OriginalUnit*) { return 0; }
OriginalUnit* CreateOriginalType22Effect(OriginalUnit*, int32_t, int32_t, int32_t, int32_t, int32_t) { return nullptr; }
OriginalUnit* CreateOriginalType24Effect(OriginalUnit*, int32_t, int32_t, int32_t, int32_t, int32_t) { return nullptr; }

void StepOriginalUnitBuildingInteraction(OriginalUnit*) {}
void ProcessOriginalUnitActionLinkState(OriginalUnit*) {}
void SpawnOriginalDispatchSlotUnit(OriginalUnit*) {}
void ReleaseOriginalDispatchedUnitToSlot(OriginalUnit*) {}
void ApplyOriginalUnitFrameEffects(OriginalUnit*, uint8_t) {}
void ApplyOriginalAreaEffectToNearbyBuildings(int32_t, int32_t, int32_t, int32_t) {}
OriginalUnit* CreateOriginalType20Effect(int32_t, int32_t) { return nullptr; }
OriginalUnit* CreateOriginalType30Effect(int32_t, int32_t, int32_t, uint8_t) { return nullptr; }

OriginalUnit* CreateOriginalType21Effect(int32_t, int32_t, int32_t toX, int32_t toY, uint8_t inScene) {
  auto* grenade = reinterpret_cast<OriginalUnit*>(AllocateOriginalEntityByClass(kUnitClass));
  if (grenade == nullptr) return nullptr;
  grenade->unitType = kUnitTypeGrenade;
  grenade->variant = kVariantGrenade;
  grenade->header.x = static_cast<uint32_t>(toX);
  grenade->header.y = static_cast<uint32_t>(toY);
  grenade->header.flags = kEntityFullRate;
  grenade->header.viewMask = kViewBattle;
  grenade->header.updateCallback = reinterpret_cast<void*>(&UpdateOriginalType21Effect);
  grenade->header.drawCallback = reinterpret_cast<void*>(&DrawOriginalUnit);
  grenade->carriedIndex = kUnitCarriesNothing;
  grenade->inScene = inScene;
  return grenade;
}

int UpdateOriginalType19Unit(OriginalEntity*) { return 1; }
void LowerOriginalErrandObjectCount(OriginalUnit*) {}
