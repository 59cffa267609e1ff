// Two ships' contact: the roll that links ships with captains as contact
// partners, and the order that sends a ship toward a target entity.
#include "ships/ship_contact_chance.h"

#include "entity/action_tree.h"
#include "entity/entity.h"
#include "entity/object_panels.h"
#include "entity/point_distance.h"
#include "gfx/presentation_flags.h"
#include "runtime/random.h"
#include "shell/image_vars.h"
#include "ships/ship.h"
#include "world/image_vars.h"

namespace {

constexpr uint32_t kContactReach = 1024;
constexpr uint32_t kActionParameterIsEntity = 0x40;
constexpr int32_t kAttackPanelTemplate = 10;

// The first skill byte of the captain's profile.
int32_t CaptainSkill(const OriginalEntity* captain) {
  return reinterpret_cast<const OriginalUnit*>(captain)->profileBytes[1];
}

}  // namespace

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
                                                                   uint32_t parameter3, uint32_t flags, uint32_t depth,
                                                                   int32_t value) {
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
