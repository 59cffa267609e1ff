// The neighbourhood searches, a ship's captain, the contact roll and the
// move-to-target order.
#include "entity/action_tree.h"
#include "entity/entity.h"
#include "entity/point_distance.h"
#include "entity/world_geometry.h"
#include "entity/world_grid.h"
#include "gfx/presentation_flags.h"
#include "shell/image_vars.h"
#include "ships/ship.h"
#include "world/image_vars.h"

namespace {

constexpr uint32_t kContactReach = 1024;
constexpr uint32_t kShipUnderWay = 0x1, kShipMissionShip = 0x100, kShipMayTakeChest = 0x20000;
constexpr uint32_t kActionParameterIsEntity = 0x40;
constexpr int32_t kAttackPanelTemplate = 10;

uint32_t CollectNear(int32_t x, int32_t y, uint32_t entityClass, const OriginalEntity* skip, OriginalEntity** out,
                     uint32_t maximum, uint32_t radius) {
  if (entityClass > kEntityClassCount) return 0;
  uint32_t stored = 0;
  auto* e = static_cast<OriginalEntity*>(g_entityClassSlots[entityClass].head);
  for (; e != nullptr && stored < maximum; e = static_cast<OriginalEntity*>(e->classNext)) {
    if (e != skip && ApproximatePointDistance(x, y, EntityX(e), EntityY(e)) < radius) out[stored++] = e;
  }
  return stored;
}

// The first skill byte of the captain's profile.
int32_t CaptainSkill(const OriginalEntity* captain) {
  return reinterpret_cast<const OriginalUnit*>(captain)->profileBytes[1];
}

}  // namespace

uint32_t QueryOriginalEntitiesNearPoint(const OriginalPoint* point, uint32_t entityClass, OriginalEntity** out,
                                        uint32_t maximum, uint32_t radius) {
  return CollectNear(point->x, point->y, entityClass, nullptr, out, maximum, radius);
}

uint32_t CollectOriginalNearbyClassEntities(const OriginalEntity* entity, uint32_t entityClass, OriginalEntity** out,
                                            uint32_t maximum, uint32_t radius) {
  return CollectNear(EntityX(entity), EntityY(entity), entityClass, entity, out, maximum, radius);
}

OriginalEntity* FindOriginalShipFlag1Unit(OriginalEntity* ship) {
  if (ship == nullptr) return nullptr;
  auto* unit = EntityFromLink<OriginalUnit>(reinterpret_cast<OriginalShip*>(ship)->rosterHead);
  while (unit != nullptr && (unit->header.flags & kUnitCaptain) == 0) unit = EntityFromLink<OriginalUnit>(unit->rosterNext);
  if (unit != nullptr)
    ship->flags &= ~kShipNoCaptain;
  else
    ship->flags |= kShipNoCaptain;
  return unit != nullptr ? &unit->header : nullptr;
}

int8_t OriginalShipContactChance(const OriginalEntity* a, const OriginalEntity* captainA, const OriginalEntity* b,
                                 const OriginalEntity* captainB) {
  int32_t base = og_alias_g_shipContactLinkBaseChance;
  if (a->allegiance == b->allegiance) base = (base >> 1) & 0x7f;
  return static_cast<int8_t>((base - CaptainSkill(captainB) - CaptainSkill(captainA)) / 2);
}

void EvaluateOriginalShipContactLinkChance(OriginalEntity* a, OriginalEntity* b) {
  if (a == nullptr || b == nullptr) return;
  uint32_t distance = ApproximatePointDistance(EntityX(a), EntityY(a), EntityX(b), EntityY(b));
  if (distance > kContactReach) return;
  OriginalEntity* captainA = FindOriginalShipFlag1Unit(a);
  OriginalEntity* captainB = FindOriginalShipFlag1Unit(b);
  if (captainA == nullptr || captainB == nullptr) return;
  int8_t chance = OriginalShipContactChance(a, captainA, b, captainB);
  if (chance > 0 && OriginalRandomThreshold(static_cast<uint8_t>(chance)))
    LinkOriginalShipPartnersForRelease004ceab0(reinterpret_cast<OriginalShip*>(a), reinterpret_cast<OriginalShip*>(b),
                                               -1, distance, 0);
}

OriginalEntityActionNode* RegisterOriginalShipCallbackAndReleaseUi(OriginalEntity* ship, OriginalEntity* target,
                                                                   uint32_t parameter3, uint32_t flags,
                                                                   uint32_t depth, int32_t value) {
  auto* s = reinterpret_cast<OriginalShip*>(ship);
  OriginalEntityActionNode* node = AddOriginalShipCallbackAction(s, flags, depth, RunOriginalShipAction004c5a30, value);
  if (node != nullptr) {
    *OriginalActionParameter(node, 0) = EntityLink(target);
    *OriginalActionParameter(node, 3) = parameter3;
    node->flags |= kActionParameterIsEntity;
  }
  if (ship == nullptr) return node;
  ship->flags &= ~(kShipMayTakeChest | kShipMissionShip);
  ship->flags |= kShipUnderWay;
  if (g_activeViewId == kViewBattle && s->objectUi != nullptr &&
      OriginalObjectUiTemplateId(s->objectUi) == kAttackPanelTemplate)
    ReleaseOriginalObjectUi(&s->objectUi);
  return node;
}
