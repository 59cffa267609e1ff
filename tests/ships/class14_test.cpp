// Survivors and floating plunder: the creation draws, the drowning order,
// the search every 64th step with its refusals, the approach, the load
// check, the pick-up by side, the plunder sum; class 15's terrain rule.
#include "ships/class14.h"

#include "entity/entity.h"
#include "entity/world_geometry.h"
#include "ships/ship.h"
#include "terrain/effect_fixture.h"
#include "world/image_vars.h"
#include "world/tuning_block.h"

namespace {

class Survivors : public EffectWorld {
 protected:
  void SetUp() override {
    EffectWorld::SetUp();
    InitializeOriginalGameplayTuningDefaults();
    g_mainAnimationBundle = Bundle(140);
  }
  static OriginalShip* Ship(uint8_t type, int32_t x, int32_t y, uint8_t allegiance = kAllegiancePlayer) {
    OriginalShip* ship = CreateOriginalShip(type, allegiance);
    EXPECT_NE(ship, nullptr);
    ship->header.x = static_cast<uint32_t>(x), ship->header.y = static_cast<uint32_t>(y);
    ship->header.flags |= kEntityFullRate;
    return ship;
  }
  static OriginalEntityActionNode* Node(OriginalEntity* e) {
    return static_cast<OriginalEntityActionNode*>(e->actionRoot.current != nullptr ? e->actionRoot.current
                                                                                   : e->actionRoot.firstChild);
  }
  static void* Action(OriginalEntity* e) { return Node(e)->callback; }
  template <typename F>
  static void* Fn(F f) {
    return reinterpret_cast<void*>(f);
  }
  // Runs the entity's update on the given step; true while it lives.
  static bool UpdateAt(OriginalEntity* e, uint32_t step) {
    og_pack_g_currentEntityCadence = step;
    auto update = reinterpret_cast<int (*)(OriginalEntity*)>(e->updateCallback);
    return update(e) != 0;
  }
};

TEST_F(Survivors, CreationDrawsRadiusThenHeadingAndPlacesBesideTheShip) {
  OriginalShip* source = Ship(2, 100000, 200000);
  RandReplica r = Replica();
  OriginalClass14Entity* c = CreateOriginalClass14Entity(source, 1, 2, 3, 0, 0.0f);
  ASSERT_NE(c, nullptr);
  int32_t distance = r.Next() % 720;
  auto heading = static_cast<uint8_t>(r.Next());
  int32_t x = 0, y = 0;
  OffsetOriginalPositionByHeading(100000, 200000, heading, distance, &x, &y);
  EXPECT_EQ(EntityX(&c->header), x);
  EXPECT_EQ(EntityY(&c->header), y);
  EXPECT_EQ(c->header.updateCallback, Fn(UpdateOriginalClass14Counts));
  EXPECT_EQ(Action(&c->header), Fn(FindOriginalClass14CountTarget));
  EXPECT_EQ(c->header.allegiance, kAllegiancePlayer);
  r.Next();  // the start step
  EXPECT_EQ(Playing(&c->header, g_mainAnimationBundle), 93 + r.Next() % 4);
  EXPECT_EQ(OriginalRandState(), r.state);

  OriginalShip* enemy = Ship(6, 0, 0, 2);
  r = Replica();
  OriginalClass14Entity* plunder = CreateOriginalClass14Entity(enemy, 0, 0, 0, 40, 2.5f);
  r.Next(), r.Next();
  EXPECT_EQ(plunder->variant, r.Next() % 5);
  EXPECT_NE(plunder->header.flags & kClass14Plunder, 0u);
  EXPECT_EQ(plunder->header.updateCallback, Fn(UpdateOriginalClass14Basic));
  EXPECT_EQ(Action(&plunder->header), Fn(FindOriginalClass14ValueTarget));
  EXPECT_EQ(Playing(&plunder->header, g_mainAnimationBundle), 88 + plunder->variant);
  OriginalClass14Entity* other = CreateOriginalClass14Entity(enemy, 1, 0, 0, 0, 0.0f);
  int32_t index = Playing(&other->header, g_mainAnimationBundle);
  EXPECT_TRUE(index >= 132 && index <= 136) << index;

  og_block_g_reloadTimingBase.shipClassHullRadii[2] = 0;  // mended: on its ship
  OriginalClass14Entity* onShip = CreateOriginalClass14Entity(source, 1, 0, 0, 0, 0.0f);
  EXPECT_EQ(EntityX(&onShip->header), 100000);
  EXPECT_EQ(EntityY(&onShip->header), 200000);
}

TEST_F(Survivors, OneDrownsEvery128thStepSailorsFirst) {
  OriginalShip* source = Ship(0, 0, 0);
  source->header.flags &= ~kEntityFullRate;  // no target to swim to
  OriginalClass14Entity* c = CreateOriginalClass14Entity(source, 0, 2, 1, 0, 0.0f);
  c->header.cadenceTag = 0;
  struct After {
    uint32_t step;
    int32_t sailors, gunners;
    bool alive;
  } steps[] = {{1, 2, 1, true},   {127, 2, 1, true}, {128, 1, 1, true},
               {256, 0, 1, true}, {300, 0, 1, true}, {384, 0, 0, false}};
  for (const After& a : steps) {
    EXPECT_EQ(UpdateAt(&c->header, a.step), a.alive) << a.step;
    EXPECT_EQ(c->sailors, a.sailors) << a.step;
    EXPECT_EQ(c->gunners, a.gunners) << a.step;
  }
  EXPECT_NE(c->header.flags & kEntityReleased, 0u);
}

TEST_F(Survivors, TheSearchRunsEvery64thStepAndRefusesFastShipsAndTheSource) {
  OriginalShip* source = Ship(0, 0, 0);
  OriginalClass14Entity* c = CreateOriginalClass14Entity(source, 1, 0, 0, 0, 0.0f);
  c->header.x = 0, c->header.y = 0, c->header.cadenceTag = 0;
  OriginalShip* fast = Ship(0, 100, 0);
  fast->header.speed = 10;
  OriginalShip* burning = Ship(0, 200, 0);
  burning->burningParts = 1;
  OriginalShip* refusing = Ship(0, 300, 0);
  refusing->header.flags |= 0x10000;
  Ship(0, 3072, 0);  // exactly 3072: not closer
  UpdateAt(&c->header, 64);
  EXPECT_EQ(Action(&c->header), Fn(FindOriginalClass14CountTarget));
  OriginalShip* slow = Ship(0, 3071, 0);
  slow->header.speed = 9;
  UpdateAt(&c->header, 65);  // not a 64th step
  EXPECT_EQ(Action(&c->header), Fn(FindOriginalClass14CountTarget));
  UpdateAt(&c->header, 192);  // (128 would drown the only marine)
  EXPECT_EQ(Action(&c->header), Fn(ApproachOriginalClass14CountTarget));
  EXPECT_EQ(Node(&c->header)->value, EntityLink(slow));
  EXPECT_NE(Node(&c->header)->flags & kActionTargetEntityLink, 0u);
  EXPECT_EQ(c->header.speed, 10u);
  EXPECT_NE(c->header.flags & kClass14Swimming, 0u);
}

TEST_F(Survivors, AFullRowingBoatIsGivenUpAndSearchedFor64StepsLater) {
  OriginalShip* source = Ship(0, 50000, 50000);
  OriginalClass14Entity* c = CreateOriginalClass14Entity(source, 1, 1, 1, 0, 0.0f);
  c->header.x = 0, c->header.y = 0, c->header.cadenceTag = 0;
  OriginalShip* boat = Ship(6, 100, 0);  // within the boat's reach of 200
  boat->loadTotal = 20000;               // 20,000 + 3 x 200 exceeds 20,480
  UpdateAt(&c->header, 64);
  ASSERT_EQ(Action(&c->header), Fn(ApproachOriginalClass14CountTarget));
  UpdateAt(&c->header, 65);
  EXPECT_EQ(Action(&c->header), Fn(FindOriginalClass14CountTarget));
  EXPECT_EQ(c->header.speed, 0u);
  EXPECT_EQ(c->header.flags & kClass14Swimming, 0u);
  EXPECT_EQ(boat->personCount, 0u);
  boat->loadTotal = 20480 - 600;
  UpdateAt(&c->header, 100);
  EXPECT_EQ(Action(&c->header), Fn(FindOriginalClass14CountTarget));
  UpdateAt(&c->header, 192);
  EXPECT_EQ(Action(&c->header), Fn(ApproachOriginalClass14CountTarget));
  EXPECT_FALSE(UpdateAt(&c->header, 193));  // climbs aboard
  EXPECT_EQ(boat->sailorCount + boat->gunnerCount + boat->marineCount, 3u);
}

TEST_F(Survivors, PickUpToTheOwnSideOrToThePickedUpCounters) {
  struct Case {
    uint8_t shipAllegiance;
    bool ownSide;
  } cases[] = {{kAllegiancePlayer, true}, {2, false}};
  for (const Case& k : cases) {
    OriginalShip* source = Ship(0, 90000, 90000);
    OriginalClass14Entity* c = CreateOriginalClass14Entity(source, 2, 3, 4, 0, 0.0f);
    c->header.x = 0, c->header.y = 0, c->header.cadenceTag = 0;
    OriginalShip* ship = Ship(0, 300, 0, k.shipAllegiance);
    UpdateAt(&c->header, 64);
    ASSERT_EQ(Action(&c->header), Fn(ApproachOriginalClass14CountTarget));
    uint32_t steps = 65;
    while ((c->header.flags & kEntityReleased) == 0 && steps < 400) UpdateAt(&c->header, steps++);
    ASSERT_NE(c->header.flags & kEntityReleased, 0u);
    if (k.ownSide) {
      EXPECT_EQ(ship->marineCount, 2u);
      EXPECT_EQ(ship->sailorCount, 3u);
      EXPECT_EQ(ship->gunnerCount, 4u);
    } else {
      EXPECT_EQ(ship->marinesAshore, 2u);
      EXPECT_EQ(ship->sailorsAshore, 3u);
      EXPECT_EQ(ship->gunnersAshore, 4u);
      EXPECT_EQ(ship->personCount, 0u);
    }
    ReleaseOriginalEntity(&ship->header);
    ReleaseOriginalEntity(&source->header);
  }
}

TEST_F(Survivors, PlunderCyclesItsSpeedSumsItsValueAndLeavesASinkingShip) {
  OriginalShip* source = Ship(0, 90000, 90000);
  OriginalClass14Entity* c = CreateOriginalClass14Entity(source, 0, 0, 0, 120, 1.5f);
  c->header.x = 0, c->header.y = 0, c->header.cadenceTag = 0;
  OriginalShip* ship = Ship(0, 2000, 0);
  ship->boatValue = 30, ship->boatValueF = 0.25f;
  UpdateAt(&c->header, 64);
  ASSERT_EQ(Action(&c->header), Fn(ApproachOriginalClass14ValueTarget));
  EXPECT_EQ(c->header.speed, 20u);
  UpdateAt(&c->header, 65);  // odd: no speed change
  EXPECT_EQ(c->header.speed, 20u);
  UpdateAt(&c->header, 66);
  EXPECT_EQ(c->header.speed, 19u);
  uint32_t step = 67;
  while ((c->header.flags & kEntityReleased) == 0 && step < 2000) UpdateAt(&c->header, step++);
  ASSERT_NE(c->header.flags & kEntityReleased, 0u);
  EXPECT_EQ(ship->boatValue, 150);
  EXPECT_FLOAT_EQ(ship->boatValueF, 1.75f);

  OriginalClass14Entity* next = CreateOriginalClass14Entity(source, 0, 0, 0, 1, 1.0f);
  next->header.x = 0, next->header.y = 0, next->header.cadenceTag = 0;
  ship->header.x = 3000;
  UpdateAt(&next->header, 64);
  ASSERT_EQ(Action(&next->header), Fn(ApproachOriginalClass14ValueTarget));
  ship->header.flags |= kEntityReleased;  // taken for sinking or gone
  UpdateAt(&next->header, 66);            // not an 8th step
  EXPECT_EQ(Action(&next->header), Fn(ApproachOriginalClass14ValueTarget));
  UpdateAt(&next->header, 72);
  EXPECT_EQ(Action(&next->header), Fn(FindOriginalClass14ValueTarget));
  EXPECT_EQ(next->header.speed, 0u);
  ship->header.flags &= ~kEntityReleased;
}

TEST_F(Survivors, ClassFifteenLivesOnlyOverTheTerrain) {
  OriginalEntity* e = Make(15);
  e->cadenceTag = 0;
  OriginalTerrainNode mesh{};
  g_mesh = &mesh;
  og_pack_g_currentEntityCadence = 8;
  EXPECT_TRUE(UpdateOriginalClass15Entity(e));
  EXPECT_EQ(EntityExtension(e)->terrainNode, EntityLink(&mesh));
  int32_t index = Playing(e, g_mainAnimationBundle);
  EXPECT_TRUE(index >= 98 && index < 116) << index;
  g_mesh = nullptr;
  og_pack_g_currentEntityCadence = 9;  // looks only every 8th step
  EXPECT_TRUE(UpdateOriginalClass15Entity(e));
  og_pack_g_currentEntityCadence = 16;
  EXPECT_FALSE(UpdateOriginalClass15Entity(e));
  EXPECT_NE(e->flags & kEntityReleased, 0u);
}

}  // namespace
