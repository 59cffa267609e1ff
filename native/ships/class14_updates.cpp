// The survivors' and plunder's updates, searches and approaches, and the
// class-15 update and both classes' draws.
#include "entity/action_tree.h"
#include "entity/callback_table.h"
#include "entity/effects.h"
#include "entity/entity.h"
#include "entity/image_vars.h"
#include "entity/point_distance.h"
#include "entity/point_geometry.h"
#include "gfx/animation_draw.h"
#include "gfx/animation_player.h"
#include "gfx/draw_state.h"
#include "gfx/image_vars.h"
#include "shell/image_vars.h"
#include "ships/class14.h"
#include "ships/ship.h"
#include "ships/ship_type_tables.h"
#include "terrain/terrain_queries.h"
#include "world/fleet_gold.h"
#include "world/image_vars.h"

namespace {

constexpr int32_t kSurvivorSpeed = 10;
constexpr int32_t kPlunderSpeed = 20;
constexpr int32_t kTargetSpeedLimit = 10;

OriginalClass14Entity* AsClass14(OriginalEntity* e) { return reinterpret_cast<OriginalClass14Entity*>(e); }
OriginalEntityActionNode* CurrentNode(OriginalEntity* e) {
  return static_cast<OriginalEntityActionNode*>(e->actionRoot.current);
}
OriginalShip* TargetOf(OriginalEntity* e) { return EntityFromLink<OriginalShip>(CurrentNode(e)->value); }

uint32_t DistanceTo(const OriginalEntity* e, const OriginalShip* ship) {
  return ApproximatePointDistance(EntityX(e), EntityY(e), EntityX(&ship->header), EntityY(&ship->header));
}

bool Sinking(const OriginalShip* ship) {
  void* sinking = OriginalEntityCallbackAtSlot(kSlotUpdateShipSinkingState);
  return sinking != nullptr && ship->header.updateCallback == sinking;
}
bool RefusesSurvivors(const OriginalShip* ship) {
  return ship->burningParts != 0 || (ship->header.flags & kShipRefusesSurvivors) != 0;
}
bool RefusesPlunder(const OriginalShip* ship) { return Sinking(ship) || (ship->header.flags & kEntityReleased) != 0; }

uint32_t Reach(const OriginalShip* ship) {
  return static_cast<uint32_t>(ship->shipType < 6 ? og_alias_g_shipClassEngageRanges[ship->shipType]
                                                  : og_alias_g_shipClassEngageDefault);
}
double Room(const OriginalShip* ship) {
  if (ship->shipType == kShipTypeRowingBoat) return og_alias_g_rowboatCargoCapacity;
  return OriginalShipClassCapacityBase(ship->shipType) * 2048.0;
}

// The nearest acceptable ship closer than the search range; null for none.
OriginalShip* NearestTarget(OriginalClass14Entity* c, bool (*refuses)(const OriginalShip*)) {
  OriginalShip* best = nullptr;
  uint32_t bestDistance = kClass14SearchRange;
  auto* ship = static_cast<OriginalShip*>(og_alias_g_activeShipHead);
  for (uint32_t i = 0; i < og_alias_g_activeShipCount && ship != nullptr; ++i) {
    bool eligible = (ship->header.flags & kEntityFullRate) != 0 && ship != c->sourceShip &&
                    static_cast<int32_t>(ship->header.speed) < kTargetSpeedLimit && !refuses(ship);
    uint32_t distance = eligible ? DistanceTo(&c->header, ship) : bestDistance;
    if (distance < bestDistance) best = ship, bestDistance = distance;
    ship = static_cast<OriginalShip*>(ship->header.classNext);
  }
  return best;
}

int Find(OriginalEntity* e, bool plunder) {
  if (!OriginalClass14EveryNthStep(e, 64)) return kActionContinue;
  OriginalShip* ship = NearestTarget(AsClass14(e), plunder ? RefusesPlunder : RefusesSurvivors);
  if (ship == nullptr) return kActionContinue;
  OriginalEntityActionNode* node = CurrentNode(e);
  node->callback = plunder ? reinterpret_cast<void*>(ApproachOriginalClass14ValueTarget)
                           : reinterpret_cast<void*>(ApproachOriginalClass14CountTarget);
  node->value = EntityLink(ship);
  node->flags |= kActionTargetEntityLink;
  e->speed = static_cast<uint32_t>(plunder ? kPlunderSpeed : kSurvivorSpeed);
  e->flags |= kClass14Swimming;
  SelectOriginalClass14Animation(e);
  return kActionContinue;
}

int GiveUp(OriginalEntity* e, OriginalEntityActionCallback search) {
  OriginalEntityActionNode* node = CurrentNode(e);
  node->callback = reinterpret_cast<void*>(search);
  node->value = 0;
  node->flags &= ~kActionTargetEntityLink;
  e->speed = 0;
  e->flags &= ~kClass14Swimming;
  SelectOriginalClass14Animation(e);
  return kActionContinue;
}

void TurnToward(OriginalEntity* e, const OriginalShip* ship) {
  e->heading = CalculateOriginalByteHeading(EntityX(&ship->header) / 16, EntityY(&ship->header) / 16, EntityX(e) / 16,
                                            EntityY(e) / 16);
  SelectOriginalClass14Animation(e);
}

void BoardSurvivors(OriginalClass14Entity* c, OriginalShip* ship) {
  auto marines = static_cast<uint32_t>(c->marines), sailors = static_cast<uint32_t>(c->sailors),
       gunners = static_cast<uint32_t>(c->gunners);
  if (c->header.allegiance == ship->header.allegiance) {
    AddOriginalShipQuantity4a0(ship, marines);
    AddOriginalShipQuantity498(ship, sailors);
    AddOriginalShipQuantity49c(ship, gunners);
  } else {
    ship->marinesAshore += marines;
    ship->sailorsAshore += sailors;
    ship->gunnersAshore += gunners;
  }
}

int32_t Persons(const OriginalClass14Entity* c) { return c->marines + c->sailors + c->gunners; }

// One survivor drowns: a sailor, else a gunner, else a marine.
void Drown(OriginalClass14Entity* c) {
  if (c->sailors > 0)
    --c->sailors;
  else if (c->gunners > 0)
    --c->gunners;
  else if (c->marines > 0)
    --c->marines;
}

int Update(OriginalEntity* e, bool counts) {
  OriginalClass14Entity* c = AsClass14(e);
  if (OriginalClass14EveryNthStep(e, 4) && c->sourceShip != nullptr &&
      (static_cast<OriginalEntity*>(c->sourceShip)->flags & kEntityReleased) != 0)
    c->sourceShip = nullptr;
  if (counts && OriginalClass14EveryNthStep(e, 128)) {
    Drown(c);
    if (Persons(c) == 0) {
      ReleaseOriginalEntity(e);
      return 0;
    }
  }
  return !RunOriginalEntityActionSequence(e);
}

}  // namespace

int UpdateOriginalClass14Basic(OriginalEntity* e) { return Update(e, false); }
int UpdateOriginalClass14Counts(OriginalEntity* e) { return Update(e, true); }

int FindOriginalClass14CountTarget(OriginalEntity* e) { return Find(e, false); }
int FindOriginalClass14ValueTarget(OriginalEntity* e) { return Find(e, true); }

int ApproachOriginalClass14CountTarget(OriginalEntity* e) {
  OriginalClass14Entity* c = AsClass14(e);
  OriginalShip* ship = TargetOf(e);
  uint32_t distance = DistanceTo(e, ship);
  if (OriginalClass14EveryNthStep(e, 8)) {
    if (RefusesSurvivors(ship) || distance > kClass14SearchRange) return GiveUp(e, FindOriginalClass14CountTarget);
    TurnToward(e, ship);
  }
  if (distance >= Reach(ship)) {
    UpdateOriginalEffectMotion(e);
    return kActionContinue;
  }
  if (ship->loadTotal + static_cast<double>(Persons(c)) * og_alias_g_crewUnitCostScalar > Room(ship))
    return GiveUp(e, FindOriginalClass14CountTarget);
  BoardSurvivors(c, ship);
  ReleaseOriginalEntity(e);
  return kActionEntityGone;
}

int ApproachOriginalClass14ValueTarget(OriginalEntity* e) {
  OriginalClass14Entity* c = AsClass14(e);
  OriginalShip* ship = TargetOf(e);
  uint32_t distance = DistanceTo(e, ship);
  if (OriginalClass14EveryNthStep(e, 2)) {
    if (OriginalClass14EveryNthStep(e, 8)) {
      if (RefusesPlunder(ship) || distance > kClass14SearchRange ||
          static_cast<int32_t>(ship->header.speed) > kTargetSpeedLimit)
        return GiveUp(e, FindOriginalClass14ValueTarget);
      TurnToward(e, ship);
    }
    e->speed -= 1;
    if (e->speed == 0) e->speed = static_cast<uint32_t>(kPlunderSpeed);
  }
  if (distance >= Reach(ship)) {
    UpdateOriginalEffectMotion(e);
    return kActionContinue;
  }
  ship->boatValue += c->pesos;
  ship->boatValueF = static_cast<float>(static_cast<double>(ship->boatValueF) + c->value);
  ReleaseOriginalEntity(e);
  ComputeOriginalFleetPlunderTotal();
  return kActionEntityGone;
}

int UpdateOriginalClass15Entity(OriginalEntity* e) {
  if (OriginalClass14EveryNthStep(e, 8)) {
    OriginalTerrainNode* record = OriginalTerrainRecordAt_00479590(EntityX(e), EntityY(e));
    EntityExtension(e)->terrainNode = EntityLink(record);
    if (record == nullptr) {
      ReleaseOriginalEntity(e);
      return 0;
    }
  }
  if ((e->animation.flags & kAnimationRunning) == 0) SelectOriginalClass15Animation(e, 0);
  return 1;
}

void DrawOriginalClass14Entity(OriginalEntity* e, int32_t x, int32_t y) {
  auto* step = static_cast<const OriginalAnimationNode*>(e->animation.stepNode);
  if (step == nullptr) return;
  const uint8_t* blend = g_uiRenderContext != nullptr ? g_uiRenderContext->blendTable : nullptr;
  DrawAnimationStepCels(&g_drawSurfaceDesc, &g_drawClipRect, step, x, y, blend);
}

void DrawOriginalClass15Entity(OriginalEntity* e, int32_t x, int32_t y) { CompositeOriginalAmbientShipEffect(e, x, y); }
