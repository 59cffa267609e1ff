// Impact carriers in a fixture battle: the flight and homing, the hit's
// effects by shot kind, the damage over the areas, the part impacts, the
// magazine explosion and the carrier's file form.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "battle_fixture.h"
#include "ships/ship_fire.h"

namespace {

class Impacts : public FiringBattle {
 protected:
  void SetUp() override {
    FiringBattle::SetUp();
    b = Warship(1, 2, 3000, 0, 0);
    b->sideGroups[2].gunners = b->sideGroups[3].gunners = 40;
    b->gunnerCount = 80;
    for (OriginalShipMarkerGroup& mast : b->mastGroups) mast.sailors = 30;
    b->sailorCount = 90;
    b->personCount = 170;
  }
  OriginalImpactCarrier* Shot(OriginalShip* target, uint32_t flags, int32_t kind, int32_t damage, int32_t base,
                              int32_t x = 0, int32_t y = 0) {
    OriginalWorldPoint at{x, y, 10};
    OriginalImpactCarrier* carrier = CreateOriginalImpactCarrier(target, &at, flags);
    EXPECT_NE(carrier, nullptr);
    carrier->shotKind = kind;
    carrier->damage = damage;
    carrier->baseDamage = base;
    carrier->shooterAllegiance = 1;
    return carrier;
  }
  // A shot fired from beside the target, so it hits on its first frame.
  void HitAtOnce(OriginalShip* target, uint32_t flags, int32_t kind, int32_t damage, int32_t base) {
    OriginalImpactCarrier* carrier = Shot(target, flags, kind, damage, base, ShipX(target) - 1000, ShipY(target));
    ASSERT_EQ(FlyToHit(carrier), 1);
  }
  OriginalShip* b = nullptr;
};

TEST_F(Impacts, ACarrierIsSetUpToFlyAtItsTarget) {
  OriginalImpactCarrier* carrier = Shot(b, kFireMiddleHull | kFirePortSide, 0, 10, 10);
  EXPECT_EQ(carrier->header.entityClass, 3u);
  EXPECT_EQ(carrier->header.speed, 1024u);
  EXPECT_EQ(carrier->header.heading, 64);
  EXPECT_EQ(carrier->launchBearing, 64);
  EXPECT_EQ(carrier->header.climb, 3);
  EXPECT_EQ(carrier->header.viewMask, kViewBattle);
  EXPECT_NE(carrier->header.flags & kEntityNoTerrainHeight, 0u);
  EXPECT_EQ(carrier->target, b);
  EXPECT_EQ(carrier->fireFlags, kFireMiddleHull | kFirePortSide);
}

TEST_F(Impacts, ACarrierHomesOnAMovingTargetUntilItIsWithinContactRange) {
  OriginalImpactCarrier* carrier = Shot(b, kFireMiddleHull, 0, 50, 50);
  int frame = 0;
  bool turned = false;
  while (frame < 40 && UpdateOriginalImpactCarrier(&carrier->header)) {
    ++frame;
    turned = turned || carrier->header.heading != carrier->launchBearing;
    b->header.y += 400;  // the target sails off across the shot's path
  }
  EXPECT_LT(frame, 40);
  EXPECT_TRUE(turned);
  EXPECT_EQ(CountOfClass(3), 0u);
  EXPECT_LT(b->sideGroups[2].condition, 255);
}

TEST_F(Impacts, AShotThatLosesItsHeightOrItsTargetDoesNoHarm) {
  OriginalImpactCarrier* low = Shot(b, kFireMiddleHull, 0, 50, 50);
  low->header.z = 0;
  low->header.climb = 0;
  EXPECT_EQ(UpdateOriginalImpactCarrier(&low->header), 0);
  OriginalImpactCarrier* odd = Shot(b, kFireMiddleHull, 9, 50, 50, 2000, 0);
  EXPECT_EQ(UpdateOriginalImpactCarrier(&odd->header), 0);  // an unknown kind from a saved game
  OriginalImpactCarrier* late = Shot(b, kFireMiddleHull, 0, 20, 20, 2000, 0);
  ReleaseOriginalEntity(&b->header);
  uint32_t effects = CountOfClass(2);
  EXPECT_EQ(UpdateOriginalImpactCarrier(&late->header), 0);
  EXPECT_EQ(CountOfClass(2) - effects, 20u / 4 + 1);  // splashes where it was
  EXPECT_TRUE(Spies().sounds.empty());
  EXPECT_EQ(CountOfClass(3), 0u);
}

TEST_F(Impacts, ShotKindsShareTheirDamageBetweenCrewHullAndMasts) {
  // 100 damage on the middle hull, then on the masts, of a type-1 ship
  // (hull divisor 158, main mast 203).
  struct Case {
    uint32_t gunnersLost, hullLoss, sailorsLost, mainMastLoss;
    int32_t kind;
  } cases[] = {
      {10, 100 * 256 / 158, (100 * 107 >> 8) / 10, 100 * 107 / 203, kShotRound},
      {10, 50 * 256 / 158, (100 * 107 >> 8) / 10, 200 * 107 / 203, kShotChain},
      {20, 50 * 256 / 158, (200 * 107 >> 8) / 10, 50 * 107 / 203, kShotGrape},
  };
  for (const Case& c : cases) {
    b->sideGroups[2].condition = 255, b->sideGroups[2].gunners = 40;
    b->mastGroups[1].condition = 255, b->mastGroups[1].sailors = 30;
    HitAtOnce(b, kFireMiddleHull, c.kind, 100, 100);
    EXPECT_EQ(40u - b->sideGroups[2].gunners, c.gunnersLost) << c.kind;
    EXPECT_EQ(255u - b->sideGroups[2].condition, c.hullLoss) << c.kind;
    HitAtOnce(b, kFireMasts, c.kind, 100, 100);
    EXPECT_EQ(30u - static_cast<uint32_t>(b->mastGroups[1].sailors), c.sailorsLost) << c.kind;
    EXPECT_EQ(255u - b->mastGroups[1].condition, c.mainMastLoss) << c.kind;
  }
}

TEST_F(Impacts, TheStruckSideAndTheRakingBitPickTheGroups) {
  struct Case {
    uint8_t condition[6];
    uint32_t flags;
  } cases[] = {
      {{255, 255, 255, 255, 93, 255}, kFireForeHull},
      {{255, 255, 255, 255, 255, 93}, kFireForeHull | kFirePortSide},
      {{255, 255, 255, 255, 93, 93}, kFireForeHull | kFireRaking},
      {{255, 255, 255, 255, 0, 0}, kFireForeHull | kFireRaking | kFirePointBlank},
      {{202, 255, 202, 255, 202, 255}, kFireHull},
      {{255, 202, 255, 202, 255, 202}, kFireHull | kFirePortSide},
  };
  for (const Case& c : cases) {
    for (OriginalShipSideGroup& g : b->sideGroups) g.condition = 255;
    HitAtOnce(b, c.flags, kShotRound, 100, 100);
    for (uint32_t g = 0; g < 6; ++g) EXPECT_EQ(b->sideGroups[g].condition, c.condition[g]) << c.flags << " " << g;
  }
}

TEST_F(Impacts, DamageSpentInSmokeStillHitsSoundsAndSplashesTheShortfall) {
  struct Case {
    uint32_t splashes;
    int32_t damage, base;
  } cases[] = {{3, 0, 10}, {1, 10, 10}, {0, 12, 10}};
  for (const Case& c : cases) {
    ResetSpies();
    uint32_t effects = CountOfClass(2);
    HitAtOnce(b, kFireMiddleHull, kShotRound, c.damage, c.base);
    EXPECT_EQ(CountOfClass(2) - effects, c.splashes) << c.damage;
    ASSERT_EQ(Spies().sounds.size(), 1u);
    EXPECT_GE(Spies().sounds[0].entry, 11);
    EXPECT_LE(Spies().sounds[0].entry, 18);
    EXPECT_EQ(Spies().sounds[0].volume, 128);
  }
  EXPECT_EQ(b->sideGroups[2].gunners, 40 - 2);  // the 10 and the 12 took one each
}

TEST_F(Impacts, AMastBroughtDownOnThePlayersShipQueuesItsMovieOnce) {
  b->header.allegiance = kAllegiancePlayer;
  b->mastGroups[1].condition = 5;
  HitAtOnce(b, kFireMainMast, kShotRound, 10, 10);
  EXPECT_EQ(b->mastGroups[1].condition, 0);
  std::vector<std::string> movies = QueuedMovies();
  EXPECT_NE(std::find(movies.begin(), movies.end(), "gfx/ad/sm/smsail2.smk"), movies.end());
  ResetOriginalMovieRequests(1);
  HitAtOnce(b, kFireMainMast, kShotRound, 10, 10);
  movies = QueuedMovies();
  EXPECT_EQ(std::find(movies.begin(), movies.end(), "gfx/ad/sm/smsail2.smk"), movies.end());
}

TEST_F(Impacts, AMastAShipLacksTakesAnyHitWithoutHarm) {
  OriginalShip* brig = Warship(3, kAllegiancePlayer, 6000, 0, 0);
  ResetOriginalShipMarkerVisualConditions(brig);
  ASSERT_EQ(brig->mastGroups[0].condition, 0);
  HitAtOnce(brig, kFireAftMast, kShotRound, 10, 10);
  EXPECT_EQ(brig->mastGroups[0].condition, 0);
  std::vector<std::string> movies = QueuedMovies();
  EXPECT_EQ(std::find(movies.begin(), movies.end(), "gfx/ad/sm/smsail2.smk"), movies.end());
}

TEST_F(Impacts, ZeroDivisorsFromTheTuningFileDoNoDamageAndKeepTheCasualtyDefault) {
  og_alias_g_repairCategoryBaseValues[1] = 0;
  og_alias_g_shipCrewCasualtyDivisor = 0;
  og_alias_g_shipMarineLossDivisor = 0;
  b->marineCount = 50;
  HitAtOnce(b, kFireAreas, kShotRound, 300, 300);
  EXPECT_EQ(b->sideGroups[2].condition, 255);
  EXPECT_EQ(b->sideGroups[2].gunners, 40 - (300 * 107 >> 8) / 3 / 10);
  EXPECT_EQ(b->marineCount, 50u - (300 * 40 >> 8) / 10);
}

TEST_F(Impacts, EightyShotExplodeAsTwoHitsOfTenOnItselfAndFiveOnAShipAt1024) {
  OriginalShip* x = Warship(1, 1, 10000, 0, 0);
  OriginalShip* near = Warship(1, 2, 11024, 0, 0);
  OriginalShip* far = Warship(1, 2, 12100, 0, 0);
  SeeEachOther({x, near, far});
  x->shotUnits = 80;
  ReleaseOriginalEntity(&b->header);
  EmitOriginalSecondaryImpacts(x);
  std::vector<OriginalImpactCarrier*> carriers = Carriers();
  ASSERT_EQ(carriers.size(), 3u);
  // The class list runs newest first.
  EXPECT_EQ(carriers[2]->target, x);
  EXPECT_EQ(carriers[2]->fireFlags, kFirePortSide | kFireAreas);
  EXPECT_EQ(carriers[1]->target, x);
  EXPECT_EQ(carriers[1]->fireFlags, kFireAreas);
  for (int i : {1, 2}) {
    EXPECT_EQ(carriers[i]->damage, 10);
    EXPECT_EQ(carriers[i]->baseDamage, 10);
  }
  EXPECT_EQ(carriers[0]->target, near);
  EXPECT_EQ(carriers[0]->shotKind, kShotFragment);
  EXPECT_EQ(carriers[0]->damage, 5);
  EXPECT_EQ(x->shotUnits, 0u);
  EXPECT_EQ(x->burningParts, 0x3fu);
  EXPECT_EQ(x->statusMode, 43);
  // Nothing left to explode.
  EmitOriginalSecondaryImpacts(x);
  EXPECT_EQ(Carriers().size(), 3u);
}

TEST_F(Impacts, ThePlayersLoneFlagshipNeverBlowsUpFromAHullHitWithASecondShipItCan) {
  b->header.allegiance = kAllegiancePlayer;
  SetOriginalPrimaryShip(b);
  b->shotUnits = 800;
  // Damage this high makes the magazine roll certain.
  HitAtOnce(b, kFireMiddleHull, kShotRound, 12800, 12800);
  EXPECT_EQ(b->shotUnits, 800u);
  OriginalShip* second = Warship(1, kAllegiancePlayer, 20000, 0, 0);
  AttachOriginalShipToFleet(second, b);
  HitAtOnce(b, kFireMiddleHull, kShotRound, 12800, 12800);
  EXPECT_EQ(b->shotUnits, 0u);
  EXPECT_EQ(b->burningParts & 0x3f, 0x3fu);
}

TEST_F(Impacts, TheCarriersFileFormRoundTripsWithItsTargetZeroExtended) {
  OriginalImpactCarrier* carrier = Shot(b, 0x8000007f, kShotDouble, 123, 456);
  carrier->shooterAllegiance = 5;
  carrier->reserved = 0xbeef;
  uint8_t file[184] = {};
  Pack_OriginalImpactCarrier(file, carrier);
  uint32_t link = 0;
  std::memcpy(&link, file + 176, 4);
  EXPECT_EQ(link, EntityLink(b));
  int32_t kind = 0, damage = 0;
  std::memcpy(&kind, file + 160, 4);
  std::memcpy(&damage, file + 164, 4);
  EXPECT_EQ(kind, kShotDouble);
  EXPECT_EQ(damage, 123);
  EXPECT_EQ(file[180], 5);
  EXPECT_EQ(file[181], 64);
  OriginalImpactCarrier back{};
  Unpack_OriginalImpactCarrier(&back, file);
  EXPECT_EQ(back.target, static_cast<void*>(b));
  EXPECT_EQ(back.fireFlags, 0x8000007fu);
  EXPECT_EQ(back.baseDamage, 456);
  EXPECT_EQ(back.reserved, 0xbeef);
  uint8_t again[184] = {};
  Pack_OriginalImpactCarrier(again, &back);
  EXPECT_EQ(std::memcmp(file, again, sizeof file), 0);
}

TEST_F(Impacts, AHitMarksTheTargetsWholeFleetAsAttackedEvenWithNoDamageLeft) {
  // The player's shot marks the fleet with state flag 2, anyone else's with 0;
  // either way the shooter's allegiance bit is set on every member.
  OriginalShip* mate = Warship(1, 2, 3000, 2000, 0);
  AttachOriginalShipToFleet(mate, b);
  for (uint8_t shooter : {kAllegiancePlayer, uint8_t{1}}) {
    for (OriginalShip* ship : {b, mate}) ship->encounterFlags = 0, ship->offenceMask = 0;
    OriginalImpactCarrier* carrier = Shot(b, kFireMiddleHull, kShotRound, 0, 10, 2000, 0);
    carrier->shooterAllegiance = shooter;
    ASSERT_EQ(FlyToHit(carrier), 1);
    for (OriginalShip* ship : {b, mate}) {
      EXPECT_EQ(ship->encounterFlags & 2, shooter == kAllegiancePlayer ? 2u : 0u) << int{shooter};
      EXPECT_EQ(ship->offenceMask, 1u << shooter) << int{shooter};
    }
  }
}

}  // namespace
