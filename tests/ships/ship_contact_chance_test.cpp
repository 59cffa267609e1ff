// A ship's captain, the contact chance between two ships and the
// move-to-target order.
#include "ships/ship_contact_chance.h"

#include "entity/action_tree.h"
#include "runtime/random.h"
#include "ships/ship.h"
#include "ships/ship_world.h"
#include "world/image_vars.h"

namespace {

using ShipContact = TownShipWorld;

TEST_F(ShipContact, CaptainsAndTheContactChance) {
  auto* a = reinterpret_cast<OriginalShip*>(Make(1));
  auto* b = reinterpret_cast<OriginalShip*>(Make(1));
  a->header.allegiance = b->header.allegiance = 2;
  b->header.x = 1000;
  // No captain: flag 0x200 and no roll.
  EXPECT_EQ(FindOriginalShipFlag1Unit(&a->header), nullptr);
  EXPECT_NE(a->header.flags & 0x200, 0u);
  uint32_t calls = g_originalRandCalls;
  og_alias_g_shipContactLinkBaseChance = 40;
  EvaluateOriginalShipContactLinkChance(&a->header, &b->header);
  EXPECT_EQ(g_originalRandCalls, calls);
  EXPECT_EQ(FindOriginalShipFlag1Unit(nullptr), nullptr);

  auto captain = [&](OriginalShip* ship, uint8_t skill) {
    auto* crew = reinterpret_cast<OriginalUnit*>(Make(4));
    auto* officer = reinterpret_cast<OriginalUnit*>(Make(4));
    officer->header.flags |= kUnitCaptain;
    officer->profileBytes[1] = skill;
    crew->rosterNext = EntityLink(officer);
    ship->rosterHead = EntityLink(crew);
    return officer;
  };
  OriginalUnit* ca = captain(a, 5);
  OriginalUnit* cb = captain(b, 7);
  EXPECT_EQ(FindOriginalShipFlag1Unit(&a->header), &ca->header);
  EXPECT_EQ(a->header.flags & 0x200, 0u);
  EXPECT_EQ(OriginalShipContactChance(&a->header, &ca->header, &b->header, &cb->header), 4);
  b->header.allegiance = 3;
  EXPECT_EQ(OriginalShipContactChance(&a->header, &ca->header, &b->header, &cb->header), 14);
  og_alias_g_shipContactLinkBaseChance = 0;
  EXPECT_EQ(OriginalShipContactChance(&a->header, &ca->header, &b->header, &cb->header), -6);
  og_alias_g_shipContactLinkBaseChance = 40;
  EvaluateOriginalShipContactLinkChance(&a->header, &b->header);
  EXPECT_GT(g_originalRandCalls, calls);  // rolled
  calls = g_originalRandCalls;
  b->header.x = 1025;  // beyond reach
  EvaluateOriginalShipContactLinkChance(&a->header, &b->header);
  EXPECT_EQ(g_originalRandCalls, calls);
}

TEST_F(ShipContact, TheMoveOrderCarriesItsTarget) {
  auto* ship = reinterpret_cast<OriginalShip*>(Make(1));
  OriginalEntity* target = Make(1);
  ship->header.flags = 0x20000 | 0x100;
  OriginalEntityActionNode* node = RegisterOriginalShipCallbackAndReleaseUi(&ship->header, target, 77, 0, 1, 12);
  ASSERT_NE(node, nullptr);
  EXPECT_EQ(node->callback, reinterpret_cast<void*>(RunOriginalShipAction004c5a30));
  EXPECT_EQ(*OriginalActionParameter(node, 0), EntityLink(target));
  EXPECT_EQ(*OriginalActionParameter(node, 3), 77u);
  EXPECT_NE(node->flags & 0x40, 0u);
  EXPECT_EQ(node->value, 12u);
  EXPECT_EQ(ship->header.flags & (0x20000 | 0x100 | 0x1), 0x1u);
}

}  // namespace
