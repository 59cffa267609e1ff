#include "town/unit_behaviour_links.h"

#include "entity/entity.h"
#include "gfx/presentation_flags.h"
#include "town/unit.h"
#include "town/unit_scene.h"

void SelectOriginalUnitCombatTarget(OriginalUnit*) {}
void FindOriginalGroupNearestTarget(OriginalUnit*) {}
void UpdateOriginalUnitTargetSelection(OriginalUnit*) {}
void UpdateOriginalUnitEngagementRanges(OriginalUnit*) {}
void UpdateOriginalUnitMoraleCounter(OriginalUnit*) {}
void AdvanceOriginalUnitDispatchingMeter(OriginalUnit*) {}
void TickOriginalUnitDispatchingTimer(OriginalUnit*, int32_t) {}
void AdvanceOriginalUnitDispatchingMode(OriginalUnit*) {}
void RollOriginalUnitWanderChance(OriginalUnit*) {}
void SelectOriginalUnitDispatchMoveTarget(OriginalUnit*) {}
void ResolveOriginalUnitNextWaypointAction(OriginalUnit*) {}
void RefreshOriginalUnitMovementProbes(OriginalUnit*, int32_t) {}
int AlignOriginalUnitHeadingToTarget(OriginalUnit*) { return 0; }
void RelocateOriginalUnitIntoContainingBuilding(OriginalUnit*) {}
void SelectOriginalUnitTargetAnimation(OriginalUnit*) {}
void UpdateOriginalUnitIdleAnimation(OriginalUnit*) {}
void UpdateOriginalUnitMovingAnimation(OriginalUnit*) {}
void UpdateOriginalUnitActionAnimation(OriginalUnit*) {}
void ReselectOriginalUnitDirectionAtStep(OriginalUnit*, int32_t) {}

void RestoreOriginalUnitAnimation(OriginalUnit* unit) { unit->header.animation = AnimationInstance{}; }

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
