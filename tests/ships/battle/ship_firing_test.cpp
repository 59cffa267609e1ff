// Broadsides in a fixture battle: the gate, the arcs and the end-on rule,
// the target table's view, the candidates, the shot's cost, the reloads,
// the sounds and the musket volley.
#include <gtest/gtest.h>

#include "battle_fixture.h"
#include "ships/ship_firing_steps.h"

namespace {

class Firing : public FiringBattle {
 protected:
  // A at the origin heading 0 (starboard toward larger x), B 3,000 to its
  // starboard, both seeing each other.
  void SetUp() override {
    FiringBattle::SetUp();
    a = Warship(1, 1, 0, 0, 0);
    b = Warship(1, 2, 3000, 0, 0);
    Arm(a, 2, 1);
    SeeEachOther({a, b});
  }
  OriginalShip* a = nullptr;
  OriginalShip* b = nullptr;
};

TEST_F(Firing, TheGateRefusesOutsideBattleBeforeTheTableAndAtThePartner) {
  In(kSimSailing);
  EXPECT_FALSE(RequestOriginalShipFiring(a, nullptr, kFireAreas, 0, 0));
  In(kSimBattle);
  void* table = a->targetTable;
  a->targetTable = nullptr;
  EXPECT_FALSE(RequestOriginalShipFiring(a, nullptr, kFireAreas, 0, 0));
  a->targetTable = table;
  a->panelPartner = b;
  EXPECT_FALSE(RequestOriginalShipFiring(a, &b->header, kFireAreas, 0, 0));
  // Unnamed, the partner is never chosen either.
  EXPECT_FALSE(RequestOriginalShipFiring(a, nullptr, kFireAreas, 0, 0));
  EXPECT_TRUE(Carriers().empty());
  EXPECT_EQ(a->sideGroups[2].reloadTimer, 0);
  a->panelPartner = nullptr;
  EXPECT_TRUE(RequestOriginalShipFiring(a, nullptr, kFireAreas, 0, 0));
  EXPECT_EQ(Carriers().size(), 1u);
}

TEST_F(Firing, ANamedTargetSeenEndOnDrawsNoFireAndTheBearingNamesTheStruckSide) {
  // The bearing from A to B is 64; B's heading makes the relative bearing r.
  struct Case {
    int fires;  // 0 none, 1 port side, 2 starboard side
    uint8_t r;
  } cases[] = {{0, 0}, {0, 15}, {1, 16}, {1, 64}, {1, 112}, {0, 113}, {0, 128},
               {0, 143}, {2, 144}, {2, 200}, {2, 240}, {0, 241}};
  for (const Case& c : cases) {
    ReleaseOriginalEntitiesByClassMask(1u << 3);
    b->header.heading = static_cast<uint8_t>(64 - c.r);
    SeeEachOther({a, b});
    a->sideGroups[2].reloadTimer = 0;
    bool fired = RequestOriginalShipFiring(a, &b->header, kFireAreas, 0, 0);
    std::vector<OriginalImpactCarrier*> carriers = Carriers();
    ASSERT_EQ(carriers.size(), c.fires == 0 ? 0u : 1u) << int{c.r};
    EXPECT_EQ(fired, c.fires != 0) << int{c.r};
    if (c.fires != 0) {
      EXPECT_EQ((carriers[0]->fireFlags & kFirePortSide) != 0, c.fires == 1) << int{c.r};
    }
  }
}

TEST_F(Firing, AShipHiddenBehindANearerOneOnItsBearingCannotBeHit) {
  OriginalShip* c = Warship(1, 3, 1500, 0, 0);
  SeeEachOther({a, c, b});
  EXPECT_FALSE(RequestOriginalShipFiring(a, &b->header, kFireAreas, 0, 0));
  EXPECT_TRUE(Carriers().empty());
  // Left to choose, the group takes the ship it sees.
  EXPECT_TRUE(RequestOriginalShipFiring(a, nullptr, kFireAreas, 0, 0));
  ASSERT_EQ(Carriers().size(), 1u);
  EXPECT_EQ(Carriers()[0]->target, c);
}

TEST_F(Firing, AStruckEnemyIsATargetForThePlayersShipsOnly) {
  b->header.flags |= kShipStruck;
  EXPECT_FALSE(RequestOriginalShipFiring(a, nullptr, kFireAreas, 0, 0));
  a->header.allegiance = kAllegiancePlayer;
  EXPECT_TRUE(RequestOriginalShipFiring(a, nullptr, kFireAreas, 0, 0));
  // A friend is never a target.
  a->sideGroups[2].reloadTimer = 0;
  b->header.allegiance = kAllegiancePlayer;
  EXPECT_FALSE(RequestOriginalShipFiring(a, nullptr, kFireAreas, 0, 0));
}

TEST_F(Firing, ARowingBoatTargetAlwaysGetsEveryArea) {
  OriginalShip* boat = Warship(kShipTypeRowingBoat, 2, 2000, 0, 0);
  SeeEachOther({a, boat});
  EXPECT_TRUE(RequestOriginalShipFiring(a, &boat->header, kFireMasts | kFireMainMast, 0, 0));
  ASSERT_EQ(Carriers().size(), 1u);
  EXPECT_EQ(Carriers()[0]->fireFlags, kFireAreas);
}

TEST_F(Firing, TooLittleShotSilencesABigGroupWhileASmallOneFires) {
  a->header.allegiance = kAllegiancePlayer;
  Arm(a, 0, 2);  // needs 20 of round shot
  a->shotUnits = 10;
  EXPECT_TRUE(RequestOriginalShipFiring(a, nullptr, kFireAreas, 0, 0));
  EXPECT_EQ(a->sideGroups[0].reloadTimer, 0);
  EXPECT_EQ(a->sideGroups[2].reloadTimer, 100);
  EXPECT_EQ(a->shotUnits, 0u);
  EXPECT_EQ(Carriers().size(), 1u);
  // The player hears of it once a battle.
  EXPECT_EQ(QueuedMovies(), std::vector<std::string>{"gfx/ad/sm/smnoammo.smk"});
  EXPECT_NE(a->header.flags & kShipNoShotMovieShown, 0u);
  ResetOriginalMovieRequests(1);
  EXPECT_FALSE(RequestOriginalShipFiring(a, nullptr, kFireAreas, 0, 0));
  EXPECT_TRUE(QueuedMovies().empty());
}

TEST_F(Firing, DamageFollowsRangeWindAndOfficersAndDoubleShotIsSpentBeyondTheFarBand) {
  struct Case {
    int32_t damage;
    uint8_t kind;
    int32_t distance;
    uint8_t windStrength, windDirection;
  } cases[] = {
      {10, 0, 1500, 0, 0},    // near band: 100 %
      {7, 0, 2500, 0, 0},     // middle: 75 %
      {5, 0, 4000, 0, 0},     // far: 50 %
      {20, 3, 1500, 0, 0},    // double shot near: 200 %
      {0, 3, 4000, 0, 0},     // double shot far: nothing
      {13, 0, 1500, 160, 64}, // a strong wind behind the shot: 135 %
      {7, 0, 1500, 160, 0},   // across it: 70 %
      {13, 0, 1500, 255, 64}, // past the table's last row: that row
  };
  for (const Case& c : cases) {
    ReleaseOriginalEntitiesByClassMask(1u << 3);
    b->header.x = static_cast<uint32_t>(c.distance);
    SeeEachOther({a, b});
    a->shotKind = c.kind;
    a->windStrength = c.windStrength, a->windDirection = c.windDirection;
    a->sideGroups[2].reloadTimer = 0;
    uint32_t before = a->shotUnits;
    ASSERT_TRUE(RequestOriginalShipFiring(a, nullptr, kFireAreas, 0, 0)) << c.distance;
    ASSERT_EQ(Carriers().size(), 1u);
    // One cannon of firepower 10, with no officers aboard (factor 75).
    EXPECT_EQ(Carriers()[0]->damage, c.damage * 75 / 100) << int{c.kind} << " " << c.distance;
    EXPECT_EQ(Carriers()[0]->baseDamage, 10);
    EXPECT_EQ(before - a->shotUnits, c.kind == 3 ? 30u : 10u);
  }
}

TEST_F(Firing, ReloadTimesFollowTheGunnersPerCannon) {
  struct Case {
    int32_t atShip, onKindChange;
    uint8_t gunnersPerCannon;
  } cases[] = {{800, 800, 1}, {400, 400, 2}, {200, 200, 3}, {100, 100, 4}, {50, 50, 5}, {50, 25, 6}, {50, 25, 9}};
  for (const Case& c : cases) {
    ReleaseOriginalEntitiesByClassMask(1u << 3);
    Arm(a, 2, 1, c.gunnersPerCannon);
    a->shotKind = 0;
    ASSERT_TRUE(RequestOriginalShipFiring(a, nullptr, kFireAreas, 0, 0));
    EXPECT_EQ(a->sideGroups[2].reloadTimer, c.atShip) << int{c.gunnersPerCannon};
    EXPECT_EQ(a->sideGroups[2].reloadPeriod, c.atShip);
    a->sideGroups[2].reloadTimer = 0;
    EXPECT_TRUE(SelectOriginalShipStatusMode(a, 1));
    EXPECT_EQ(a->sideGroups[2].reloadTimer, c.onKindChange) << int{c.gunnersPerCannon};
  }
}

TEST_F(Firing, TheShotKindSelectionHoldsResumesAndReloadsOnlyOnAChange) {
  a->sideGroups[0].condition = 10;  // at the minimum: never reloads
  EXPECT_FALSE(SelectOriginalShipStatusMode(a, 255));
  EXPECT_EQ(a->statusMode, 61);
  EXPECT_EQ(a->header.flags & kShipCannonFireOn, 0u);
  EXPECT_FALSE(RequestOriginalShipFiring(a, nullptr, kFireAreas, 0, 0));
  EXPECT_FALSE(SelectOriginalShipStatusMode(a, 0));  // the kind loaded
  EXPECT_NE(a->header.flags & kShipCannonFireOn, 0u);
  EXPECT_EQ(a->sideGroups[2].reloadTimer, 0);
  EXPECT_TRUE(SelectOriginalShipStatusMode(a, 2));
  EXPECT_EQ(a->statusMode, 47);
  EXPECT_EQ(a->shotKind, 2);
  EXPECT_EQ(a->sideGroups[2].reloadTimer, 100);
  EXPECT_EQ(a->sideGroups[0].reloadTimer, 0);
  // The fleet's every ship changes with its leader.
  AttachOriginalShipToFleet(b, a);
  SelectOriginalFleetStatusMode(b, 3);
  EXPECT_EQ(a->shotKind, 3);
  EXPECT_EQ(b->shotKind, 3);
  EXPECT_EQ(b->statusMode, 23);
}

TEST_F(Firing, EveryGroupThatCanFiresAndTheCannonSoundGoesByItsCannons) {
  Arm(a, 0, 1);
  Arm(a, 4, 6);
  Arm(a, 2, 3);
  Arm(a, 1, 5);  // port side: B is not in its arc
  EXPECT_TRUE(RequestOriginalShipFiring(a, nullptr, kFireAreas, 0, 0));
  EXPECT_EQ(Carriers().size(), 3u);
  std::vector<int32_t> sounds = SoundEntries();
  ASSERT_EQ(sounds.size(), 3u);
  EXPECT_TRUE(sounds[0] == 7 || sounds[0] == 8);
  EXPECT_EQ(sounds[1], 9);
  EXPECT_EQ(sounds[2], 10);
  for (const SoundRequest& s : Spies().sounds) EXPECT_EQ(s.volume, 255);
  EXPECT_EQ(a->sideGroups[1].reloadTimer, 0);
}

TEST_F(Firing, TheMusketVolleyFiresOverEitherBeamAtPointBlank) {
  a->sideGroups[2] = OriginalShipSideGroup{};
  a->frameAccumulator = 0;
  a->smallArmsA = 30, a->marineCount = 20;
  b->header.x = static_cast<uint32_t>(-1200);  // off A's port beam
  SeeEachOther({a, b});
  EXPECT_TRUE(RequestOriginalShipFiring(a, nullptr, kFireAreas, 0, 0));
  ASSERT_EQ(Carriers().size(), 1u);
  OriginalImpactCarrier* volley = Carriers()[0];
  EXPECT_EQ(volley->shotKind, kShotMusket);
  EXPECT_EQ(volley->baseDamage, 40);
  EXPECT_EQ(volley->damage, 75 * 40 / 100);
  EXPECT_EQ(volley->fireFlags, kFireAreas);
  EXPECT_EQ(a->frameAccumulator, 50);
  EXPECT_EQ(a->shotUnits, 10000u - 20u);
  EXPECT_EQ(SoundEntries().size(), 20u / 4 + 1);
  // Out of musket range, nothing fires.
  ReleaseOriginalEntitiesByClassMask(1u << 3);
  a->frameAccumulator = 0;
  b->header.x = static_cast<uint32_t>(-1700);
  SeeEachOther({a, b});
  EXPECT_FALSE(RequestOriginalShipFiring(a, nullptr, kFireAreas, 0, 0));
}

TEST_F(Firing, WithoutAFreeCarrierTheGroupStillPaysReloadsAndSounds) {
  g_entityBlockAllocator = [](uint32_t) -> void* { return nullptr; };
  EXPECT_TRUE(RequestOriginalShipFiring(a, nullptr, kFireAreas, 0, 0));
  g_entityBlockAllocator = OriginalMalloc;
  EXPECT_EQ(CountOfClass(3), 0u);
  EXPECT_EQ(a->sideGroups[2].reloadTimer, 100);
  EXPECT_EQ(a->shotUnits, 10000u - 10u);
  EXPECT_EQ(SoundEntries().size(), 1u);
}

TEST_F(Firing, FireAtAPointIgnoresShipsReachesTwiceAsFarAndMakesProjectiles) {
  Arm(a, 2, 3, 6);
  OriginalShip* c = Warship(1, 3, 6000, 0, 0);  // in the way, and never a target
  SeeEachOther({a, b, c});
  // The reach counts from the group's firing point, on the beam of the hull.
  BroadsideFiringPoint points[6]{};
  BuildOriginalBroadsidePoints(a, points);
  const int32_t reach = 2 * og_alias_g_shipTargetSearchRange;
  ASSERT_EQ(points[2].y, 0);
  EXPECT_FALSE(RequestOriginalShipFiring(a, nullptr, kFireAtPoint, points[2].x + reach, 0));
  EXPECT_FALSE(RequestOriginalShipFiring(a, nullptr, kFireAtPoint, -5000, 0));  // off the starboard arc
  EXPECT_TRUE(Spies().projectiles.empty());
  const int32_t x = points[2].x + reach - 1;
  EXPECT_TRUE(RequestOriginalShipFiring(a, nullptr, kFireAtPoint, x, 0));
  ASSERT_EQ(Spies().projectiles.size(), 3u);  // one a cannon
  for (const Projectile& p : Spies().projectiles) {
    EXPECT_EQ(p.x, points[2].x);
    EXPECT_EQ(p.targetX, x);
    EXPECT_EQ(p.targetY, 0);
    EXPECT_EQ(p.height, 14);  // the start height of a type-1 ship
  }
  EXPECT_TRUE(Carriers().empty());
  EXPECT_EQ(a->sideGroups[2].reloadTimer, 25);  // six gunners a cannon count at a point
  EXPECT_EQ(a->shotUnits, 10000u - 30u);
  EXPECT_EQ(SoundEntries(), std::vector<int32_t>{9});
}

}  // namespace
