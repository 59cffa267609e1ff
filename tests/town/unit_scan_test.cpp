// What a land unit makes of what it sees, over scenes of a few units on a
// 64 x 64 town surface (128 world units a pixel) with one wall across it:
// the line of fire and the clear heading, the unit on a spot, a live shell
// near a point, the kind of its target, and the reach and hit chance of its
// weapon by type, weapon in use and morale.
#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

#include "shell/heading_tables.h"
#include "shell/image_vars.h"

#include "town/image_vars.h"
#include "town/land_world.h"
#include "entity/point_geometry.h"
#include "town/unit_scan.h"

namespace {

class UnitRanges : public LandWorld {};

constexpr int kSide = 64;
constexpr int32_t kWallColumn = 20;  // world x 2,560 to 2,687

class UnitLines : public LandWorld {
 protected:
  void SetUp() override {
    LandWorld::SetUp();
    if (g_sinCosineTable == nullptr) g_sinCosineTable = LoadOriginalSinCosineTable("none");
    pixels_.assign(kSide * kSide, 0);
    for (int y = 0; y < kSide; ++y) pixels_[y * kSide + kWallColumn] = y < 32 ? 63 : 87;
    g_townSurfaceLockDesc.lpSurface = pixels_.data();
    g_townSurfaceLockDesc.dwWidth = g_townSurfaceLockDesc.dwHeight = kSide;
    g_townSurfaceLockDesc.lPitch = kSide;
  }
  void TearDown() override {
    g_townSurfaceLockDesc = DDSURFACEDESC2{};
    LandWorld::TearDown();
  }
  static OriginalUnit* Unit(uint32_t type, uint8_t variant, int32_t x, int32_t y) {
    return CreateOriginalUnit(type, x, y, variant, 1, type >= 13 ? 5 : 1, nullptr);
  }
  std::vector<uint8_t> pixels_;
};

struct Sight {
  bool blocked;
  int32_t fromX, fromY, toX, toY;
  uint32_t limit;
};

TEST_F(UnitLines, AWallBetweenTwoUnitsBlocksTheLineOfFire) {
  const Sight kRows[] = {
      {true, 1000, 1000, 4000, 1000, 8000},   // straight across the wall
      {true, 1000, 5000, 4000, 5000, 8000},   // across the fort's stretch of it
      {false, 1000, 1000, 2000, 1000, 8000},  // both on one side
      {false, 1000, 1000, 4000, 1000, 1400},  // the limit stops short of the wall
      {false, 2400, 1000, 2800, 1000, 8000},  // 448 or less apart: never blocked
      {false, 3000, 1000, 5000, 1000, 8000},  // beyond the wall, looking away from it
  };
  for (const Sight& row : kRows) {
    OriginalUnit* musketeer = Unit(1, 27, row.fromX, row.fromY);
    musketeer->combatTarget = Unit(13, 25, row.toX, row.toY);
    EXPECT_EQ(OriginalFunction0049b8d0(musketeer, row.limit), row.blocked ? 1 : 0)
        << row.fromX << "," << row.fromY << " to " << row.toX << "," << row.toY;
  }
  OriginalUnit* alone = Unit(1, 27, 1000, 1000);
  EXPECT_EQ(OriginalFunction0049b8d0(alone, 8000), 0);  // no combat target
}

TEST_F(UnitLines, AClearHeadingLooksFrom112AlongTheHeading) {
  OriginalUnit* pirate = Unit(13, 25, 2500, 1000);  // 60 short of the wall
  EXPECT_EQ(OriginalFunction0049b9b0(pirate, 64, 112), 0);  // too short to look at all
  EXPECT_EQ(OriginalFunction0049b9b0(pirate, 64, 113), 1);  // 112 on is the wall
  EXPECT_EQ(OriginalFunction0049b9b0(pirate, 192, 2000), 0);
}

TEST_F(UnitLines, TheUnitOnASpotIsTheFirstWhoseSquareHoldsACornerOfIt) {
  OriginalUnit* near = Unit(13, 25, 1000, 1000);
  OriginalUnit* far = Unit(13, 25, 5000, 5000);
  EXPECT_EQ(FindOriginalOverlappingEntity(nullptr, 1000 + 336, 1000), near);  // corner 224 from it: inclusive
  EXPECT_EQ(FindOriginalOverlappingEntity(nullptr, 1000 + 337, 1000), nullptr);
  EXPECT_EQ(FindOriginalOverlappingEntity(&near->header, 1000, 1000), nullptr);
  EXPECT_EQ(FindOriginalOverlappingEntity(nullptr, 5000, 5100), far);
  far->inScene = 0;
  EXPECT_EQ(FindOriginalOverlappingEntity(nullptr, 5000, 5100), nullptr);
}

TEST_F(UnitLines, AShellNearAPointAndTheKindOfATarget) {
  OriginalUnit* shell = Unit(13, 25, 1000, 1000);
  shell->unitType = kUnitTypeGrenade;
  EXPECT_EQ(QueryOriginalFlaggedUnitNearPoint(1000 + 4000, 1000), 1);
  EXPECT_EQ(QueryOriginalFlaggedUnitNearPoint(1000 + 4001, 1000), 0);
  shell->inScene = 0;  // still held by its thrower
  EXPECT_EQ(QueryOriginalFlaggedUnitNearPoint(1000, 1000), 0);

  OriginalUnit* pirate = Unit(13, 25, 1000, 1000);
  EXPECT_EQ(QueryOriginalUnitTargetEntityByte(pirate), 0);
  OriginalUnit* barrel = Unit(13, 25, 2000, 1000);
  barrel->unitType = kUnitTypeBarrel;
  pirate->targetEntity = barrel;
  EXPECT_EQ(QueryOriginalUnitTargetEntityByte(pirate), kUnitTypeBarrel);
  OriginalEntity* building = AllocateOriginalEntityByClass(kBuildingClass);
  pirate->targetEntity = building;
  EXPECT_EQ(QueryOriginalUnitTargetEntityByte(pirate), kBuildingClass);
}

struct Reach {
  uint32_t range;
  uint32_t accuracy;
  uint8_t type, variant;
  int16_t moraleState;
  int32_t targetDistance = 0;
  uint8_t cutlassOrder = 0, standOrder = 0;
};

TEST_F(UnitRanges, ReachAndHitChanceByTypeWeaponAndMorale) {
  const Reach kRows[] = {
      {1068, 100, 1, 27, 10},               // a steady musketeer: four sixths shorter, never misses
      {4266, 45, 1, 27, 3},                 // a keen one: two sixths longer, 45 in 100
      {1068, 100, 1, 27, 14},               // beyond the table: its last row
      {3200, 70, 13, 27, 7},                // moraleState 7 keeps the reach
      {3200, 100, 13, 27, 2},               // a shaken unit keeps its hit chance
      {448, 85, 13, 27, 7, 0, 1},           // "Cutlass only"
      {448, 90, 1, 27, 8, 896},             // close to its target it takes the cutlass
      {3200 - 2 * (533 + 266), 80, 1, 27, 8, 0, 0, 1},  // holding its ground: steps of a sixth and a half
      {3360, 100, 1, 21, 6},                // grenades: no adjustment
      {2880 + 2 * 480, 60, 13, 26, 6},
      {448, 80, 16, 25, 6},
      {16, 100, 7, 25, 6},                  // a child neither reaches nor misses
      {3200 + 2 * 533, 60, 10, 22, 6},
      {448, 80, 10, 22, 6, 1344},           // a native swaps its bow for the spear within 1,344
      {4000, 90, 18, 24, 8},                 // a gun's reach is its own; only its aim steadies
  };
  for (const Reach& row : kRows) {
    OriginalUnit* unit = CreateOriginalUnit(row.type, 1000, 1000, row.variant, 1, row.type >= 13 ? 5 : 1, nullptr);
    ASSERT_NE(unit, nullptr) << int{row.type};
    unit->moraleState = row.moraleState;
    unit->targetDistance = row.targetDistance;
    unit->cutlassOrder = row.cutlassOrder;
    unit->standOrder = row.standOrder;
    UpdateOriginalUnitEngagementRanges(unit);
    EXPECT_EQ(unit->range, row.range) << "type " << int{row.type} << " variant " << int{row.variant} << " morale "
                                      << row.moraleState;
    EXPECT_EQ(unit->accuracy, row.accuracy) << "type " << int{row.type} << " variant " << int{row.variant};
  }
}

}  // namespace

namespace {

class UnitTargets : public LandWorld {
 protected:
  static OriginalUnit* Unit(uint32_t type, uint8_t variant, int32_t x, int32_t y = 10000) {
    return CreateOriginalUnit(type, x, y, variant, 1, type >= 13 ? 5 : 1, nullptr);
  }
};

TEST_F(UnitTargets, NoEnemyInSightEndsTheFireAction) {
  OriginalUnit* pirate = Unit(13, 27, 10000);
  Unit(1, 27, 10000 + 4481);  // just beyond its sight
  pirate->actionPlaying = 1;
  pirate->actionTimer = 5;
  EXPECT_EQ(SelectOriginalUnitCombatTarget(pirate), 0);
  EXPECT_EQ(pirate->hasCombatTarget, 0);
  EXPECT_EQ(pirate->targetDistance, 0);
  EXPECT_EQ(pirate->actionPlaying, 0);
  EXPECT_EQ(pirate->actionTimer, 0);
  OriginalUnit* alone = Unit(13, 27, 40000);
  EXPECT_EQ(SelectOriginalUnitCombatTarget(alone), 0);
  EXPECT_EQ(alone->targetDistance, 0);
}

TEST_F(UnitTargets, AnOrderedTargetNearerThanEveryEnemyIsKeptEvenWhenNotAUnit) {
  OriginalUnit* soldier = Unit(1, 27, 10000);
  OriginalUnit* pirate = Unit(13, 25, 11000);
  OriginalEntity* building = AllocateOriginalEntityByClass(kBuildingClass);
  building->x = 10500;
  building->y = 10000;
  soldier->targetEntity = building;
  EXPECT_EQ(SelectOriginalUnitCombatTarget(soldier), 1);
  EXPECT_EQ(soldier->combatTarget, building);
  EXPECT_EQ(soldier->targetDistance, 500);
  building->x = 12000;  // now the pirate is nearer
  SelectOriginalUnitCombatTarget(soldier);
  EXPECT_EQ(soldier->combatTarget, pirate);
  EXPECT_EQ(soldier->targetDistance, 1000);
}

TEST_F(UnitTargets, InsideABuildingOnlyUnitsInsideWithinAThirdOfTheRange) {
  OriginalUnit* soldier = Unit(1, 27, 10000);  // range 3,200: a third is 1,066
  soldier->insideBuilding = 1;
  OriginalUnit* pirate = Unit(13, 25, 11000);
  pirate->insideBuilding = 1;
  SelectOriginalUnitCombatTarget(soldier);
  EXPECT_EQ(soldier->hasCombatTarget, 1);
  EXPECT_EQ(soldier->targetDistance, 1000);
  pirate->header.x = 11100;
  SelectOriginalUnitCombatTarget(soldier);
  EXPECT_EQ(soldier->targetDistance, 0);
  pirate->header.x = 11000;
  pirate->insideBuilding = 0;  // outside while the soldier is in
  SelectOriginalUnitCombatTarget(soldier);
  EXPECT_EQ(soldier->hasCombatTarget, 0);
  EXPECT_EQ(soldier->targetDistance, 0);
}

TEST_F(UnitTargets, ACrewlessFieldCannonIsNeverATownUnitsTarget) {
  OriginalUnit* soldier = Unit(1, 27, 10000);
  OriginalUnit* cannon = Unit(18, 24, 10500);
  OriginalUnit* pirate = Unit(13, 25, 13000);
  for (uint8_t& manned : cannon->slotManned) manned = 0;
  SelectOriginalUnitCombatTarget(soldier);
  EXPECT_EQ(soldier->combatTarget, pirate);
  EXPECT_EQ(soldier->enemyWeight, 5 + 1);  // still weighed: a cannon counts five
  cannon->slotManned[3] = 1;
  SelectOriginalUnitCombatTarget(soldier);
  EXPECT_EQ(soldier->combatTarget, cannon);
}

TEST_F(UnitTargets, ChildrenWeighNoFriendsAndPrisonersNoEnemies) {
  OriginalUnit* soldier = Unit(1, 27, 10000);
  OriginalUnit* girl = Unit(8, 25, 10200);
  Unit(4, 25, 10400);
  SelectOriginalUnitCombatTarget(soldier);
  EXPECT_EQ(soldier->friendWeight, 2);
  SelectOriginalUnitCombatTarget(girl);
  EXPECT_EQ(girl->friendWeight, 0);
  OriginalUnit* pirate = Unit(13, 25, 11000);
  Unit(18, 24, 11200);
  soldier->following = 1;  // led away as a prisoner
  SelectOriginalUnitCombatTarget(pirate);
  EXPECT_EQ(pirate->enemyWeight, 0 + 1);  // the townsman; the girl and the prisoner weigh nothing
  EXPECT_EQ(pirate->friendWeight, 6);     // the cannon
  EXPECT_EQ(soldier->slowCountdown, 300);
}

void Nearby(OriginalUnit* unit, std::initializer_list<OriginalUnit*> others) {
  unit->nearbyUnitCount = 0;
  for (OriginalUnit* other : others) unit->nearbyUnits[unit->nearbyUnitCount++] = other;
}

TEST_F(UnitTargets, TheNearestFriendAndTheLeaderAmongTheNearbyUnits) {
  OriginalUnit* pirate = Unit(13, 25, 10000);
  OriginalUnit* officer = Unit(16, 25, 10800);
  OriginalUnit* mate = Unit(13, 27, 10500);
  OriginalUnit* soldier = Unit(1, 27, 10100);
  Nearby(pirate, {officer, soldier, mate});
  EXPECT_EQ(FindOriginalGroupNearestTarget(pirate), 1);
  EXPECT_EQ(pirate->nearestFriend, EntityLink(mate));
  EXPECT_EQ(pirate->nearestFriendDistance, 500u);
  EXPECT_EQ(pirate->leader, EntityLink(officer));  // it was the nearest when it was met

  OriginalUnit* captain = Unit(2, 25, 10300);
  Nearby(soldier, {pirate, captain});
  soldier->moraleState = 6;
  FindOriginalGroupNearestTarget(soldier);
  EXPECT_EQ(soldier->nearestFriend, EntityLink(captain));
  EXPECT_EQ(soldier->leader, EntityLink(captain));
  soldier->moraleState = 5;  // too shaken to follow anyone
  FindOriginalGroupNearestTarget(soldier);
  EXPECT_EQ(soldier->leader, 0u);

  Nearby(soldier, {pirate});
  EXPECT_EQ(FindOriginalGroupNearestTarget(soldier), 0);
  EXPECT_EQ(soldier->nearestFriend, 0u);
  EXPECT_EQ(soldier->nearestFriendDistance, 2147483647u);
}

TEST_F(UnitTargets, AFortGunSeesOnlyInsideTheArcOfItsFacing) {
  OriginalUnit* gun = Unit(19, 24, 20000, 20000);
  gun->motionMode = 230;
  OriginalUnit* ahead = Unit(13, 25, 20000 + 600, 20000 - 5000);
  OriginalUnit* behind = Unit(13, 25, 20000 - 3000, 20000 + 100);
  ASSERT_EQ(CalculateOriginalPointHeading(20000 + 600, 20000 - 5000, 20000, 20000), 5);
  ASSERT_EQ(CalculateOriginalPointHeading(20000 - 3000, 20000 + 100, 20000, 20000), 190);
  EXPECT_EQ(QueryOriginalUnitWithinFacingArc(&ahead->header, gun), 1);
  EXPECT_EQ(QueryOriginalUnitWithinFacingArc(&behind->header, gun), 0);
  EXPECT_EQ(AcquireOriginalUnitCombatTarget(gun), 1);
  EXPECT_EQ(gun->combatTarget, ahead);  // the nearer one lies outside the arc
  gun->motionMode = 200;  // now the other sits inside [168, 232]
  EXPECT_EQ(QueryOriginalUnitWithinFacingArc(&behind->header, gun), 1);
  EXPECT_EQ(QueryOriginalUnitWithinFacingArc(nullptr, gun), 0);
}

}  // namespace
