// Land units made from a profile or from a type and variant: the record,
// the profile's bytes and name, the per-type traits, and the pairs that
// make nothing.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "entity/heading.h"
#include "entity/point_geometry.h"
#include "town/image_vars.h"
#include "town/land_world.h"
#include "town/unit_behaviour_links.h"
#include "town/unit_bundles.h"
#include "town/unit_scene.h"
#include "gfx/animation_player.h"

namespace {

class UnitFromProfile : public LandWorld {};

OriginalRecruitProfileBytes Profile(const char* name) {
  OriginalRecruitProfileBytes profile{};
  std::strncpy(profile.name, name, sizeof profile.name);
  for (int i = 0; i < 8; ++i) profile.attributes[i] = static_cast<uint8_t>(16 + i);
  return profile;
}

}  // namespace

TEST_F(UnitFromProfile, OfficerGetsTheProfileAndItsTypesDefaults) {
  OriginalRecruitProfileBytes profile = Profile("Anne Marrow");
  int32_t before = g_unitTypeInstanceCounts[17];
  OriginalUnit* unit = CreateOriginalUnitFromProfile(17, 1000, -2000, 25, 0, 5, &profile);
  ASSERT_NE(unit, nullptr);
  EXPECT_EQ(unit->header.entityClass, 4u);
  EXPECT_STREQ(reinterpret_cast<const char*>(unit->unitName), "Anne Marrow");
  EXPECT_EQ(std::memcmp(unit->profileBytes, profile.attributes, 8), 0);
  EXPECT_EQ(unit->unitType, 17);
  EXPECT_EQ(static_cast<int32_t>(unit->header.x), 1000);
  EXPECT_EQ(static_cast<int32_t>(unit->header.y), -2000);
  EXPECT_EQ(unit->header.allegiance, 5);
  EXPECT_EQ(unit->header.flags, kEntityFullRate);
  EXPECT_EQ(unit->header.viewMask, 4u);
  EXPECT_EQ(unit->hitPoints, 30);
  EXPECT_EQ(unit->strength, 52.5f);
  EXPECT_EQ(unit->range, 448u);
  EXPECT_EQ(unit->ammunition, 1);
  EXPECT_EQ(unit->carryCapacity, 100u);
  EXPECT_EQ(unit->inScene, 0);
  EXPECT_LT(unit->header.heading, 255);
  EXPECT_GE(unit->walkSpeed, 80u);
  EXPECT_LT(unit->walkSpeed, 94u);
  EXPECT_EQ(g_unitTypeInstanceCounts[17], before + 1);
}

TEST_F(UnitFromProfile, LongNamesAreCutWithTheirTerminator) {
  OriginalRecruitProfileBytes profile{};
  std::memset(profile.name, 'x', sizeof profile.name);  // no terminator at all
  OriginalUnit* unit = CreateOriginalUnitFromProfile(16, 0, 0, 25, 0, 5, &profile);
  ASSERT_NE(unit, nullptr);
  EXPECT_EQ(strnlen(reinterpret_cast<const char*>(unit->unitName), 64), 63u);
  std::string longName(100, 'y');
  OriginalUnit* named = CreateOriginalUnit(13, 0, 0, 25, 0, 5, longName.c_str());
  ASSERT_NE(named, nullptr);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(named->unitName)), longName.substr(0, 63));
}

TEST_F(UnitFromProfile, InvalidPairsMakeNothing) {
  OriginalRecruitProfileBytes profile = Profile("Nobody");
  struct Case {
    uint32_t type;
    uint8_t variant;
  } cases[] = {{16, 26}, {17, 24}, {13, 24}, {18, 25}, {21, 20}, {30, 25}, {30, 29}, {255, 25}};
  for (const Case& c : cases) {
    EXPECT_EQ(CreateOriginalUnitFromProfile(c.type, 0, 0, c.variant, 0, 5, &profile), nullptr) << c.type;
    EXPECT_EQ(CreateOriginalUnit(c.type, 0, 0, c.variant, 0, 5, "x"), nullptr) << c.type;
  }
  EXPECT_EQ(g_entityClassSlots[4].count, 0u);
}

// The ships' officers (type 2) and the town's people come from the same
// table of pairs; each type keeps its own sight, temperament and weapon.
TEST_F(UnitFromProfile, EveryAdmittedTypeIsMadeWithItsTraits) {
  OriginalRecruitProfileBytes profile = Profile("Ship's Officer");
  OriginalUnit* officer = CreateOriginalUnitFromProfile(2, 5, 6, 25, 0, 3, &profile);
  ASSERT_NE(officer, nullptr);
  EXPECT_EQ(officer->unitType, 2);
  EXPECT_EQ(officer->temperament, 5);
  EXPECT_EQ(officer->sightRange, 4480u);
  EXPECT_EQ(officer->carryCapacity, 100u);
  struct Case {
    uint32_t type;
    uint8_t variant;
    uint32_t sight, range, ammunition;
    uint8_t temperament, behaviour;
  } cases[] = {
      {1, 21, 8000, 3360, 2, 4, 2}, {5, 25, 4800, 448, 1, 0, 1}, {10, 22, 8000, 3200, 1, 3, 2},
      {13, 27, 4480, 3200, 1, 3, 2}, {18, 24, 4800, 4000, 1, 4, 2}, {19, 24, 9600, 4000, 1, 4, 1},
  };
  for (const Case& c : cases) {
    OriginalUnit* unit = CreateOriginalUnit(c.type, 0, 0, c.variant, 1, 2, c.type == 13 ? "Named Pirate" : nullptr);
    ASSERT_NE(unit, nullptr) << c.type;
    EXPECT_EQ(unit->sightRange, c.sight) << c.type;
    EXPECT_EQ(unit->range, c.range) << c.type;
    EXPECT_EQ(unit->rangeStep, 160u) << c.type;
    EXPECT_EQ(unit->ammunition, c.ammunition) << c.type;
    EXPECT_EQ(unit->temperament, c.temperament) << c.type;
    EXPECT_EQ(unit->behaviourKind, c.behaviour) << c.type;
    EXPECT_EQ(unit->carryCapacity, 500u) << c.type;
  }
  OriginalUnit* gun = CreateOriginalUnit(19, 0, 0, 24, 1, 2, nullptr);
  EXPECT_EQ(gun->inScene, 0);  // the land cannon stands outside the scene's units
  OriginalUnit* named = CreateOriginalUnit(13, 0, 0, 25, 1, 5, "Named Pirate");
  EXPECT_STREQ(reinterpret_cast<const char*>(named->unitName), "Named Pirate");
  EXPECT_EQ(named->standOrder, 1);
}

TEST(UnitTypeTables, ValidPairsAreThoseOfTheTypeTable) {
  int admitted = 0;
  for (uint8_t v : g_validUnitVariants) admitted += v;
  EXPECT_EQ(admitted, 29);
  for (int pair : {31, 45, 122, 129, 158, 185, 195, 204, 214, 230}) EXPECT_EQ(g_validUnitVariants[pair], 1) << pair;
  for (int pair : {25, 134, 184, 205}) EXPECT_EQ(g_validUnitVariants[pair], 0) << pair;
}

// The walk pictures, the turn toward the heading and the lists of units made
// into the scene.
class UnitCreation : public LandWorld {
 protected:
  void SetUp() override {
    LandWorld::SetUp();
    for (AnimationBundle** slot : {&g_type1Variant19WalkBundle, &g_type13Variant15WalkBundle, &g_officerWalkBundle,
                                   &g_type18AimBundle, &g_governorWalkBundle})
      *slot = walk_.get();
  }
  void TearDown() override {
    for (AnimationBundle** slot : {&g_type1Variant19WalkBundle, &g_type13Variant15WalkBundle, &g_officerWalkBundle,
                                   &g_type18AimBundle, &g_governorWalkBundle})
      *slot = nullptr;
    g_landPartyUnitHead = g_landPartyLastUnit = 0;
    g_landPartyUnitCount = 0;
    LandWorld::TearDown();
  }
  UnitBundle walk_;
};

TEST_F(UnitCreation, FortGunHasItsOwnUpdateAndNoWalkPicture) {
  OriginalUnit* gun = CreateOriginalUnit(19, 100, 100, 24, 1, 0, nullptr);
  ASSERT_NE(gun, nullptr);
  EXPECT_EQ(gun->header.updateCallback, reinterpret_cast<void*>(&UpdateOriginalType19Unit));
  EXPECT_EQ(gun->inScene, 0);
  EXPECT_EQ(gun->header.animation.node, nullptr);
  OriginalUnit* soldier = CreateOriginalUnit(1, 100, 100, 25, 1, 0, nullptr);
  EXPECT_EQ(soldier->header.updateCallback, reinterpret_cast<void*>(&UpdateOriginalUnitDispatch));
  EXPECT_EQ(soldier->header.drawCallback, reinterpret_cast<void*>(&DrawOriginalUnit));
}

TEST_F(UnitCreation, UnitsOfOneTypeCountOnFromEachOther) {
  int32_t before = g_unitTypeInstanceCounts[4];
  ASSERT_NE(CreateOriginalUnit(4, 0, 0, 25, 0, 1, nullptr), nullptr);
  EXPECT_EQ(g_unitTypeInstanceCounts[4], before + 1);
  ASSERT_NE(CreateOriginalUnit(4, 0, 0, 25, 0, 1, nullptr), nullptr);
  EXPECT_EQ(g_unitTypeInstanceCounts[4], before + 2);
}

TEST_F(UnitCreation, ProfileUnitsInTheSceneHeadTheLandingParty) {
  OriginalRecruitProfileBytes profile = Profile("First Mate");
  OriginalUnit* aboard = CreateOriginalUnitFromProfile(16, 0, 0, 25, 0, 5, &profile);
  EXPECT_EQ(g_landPartyUnitHead, 0u);  // a unit aboard a ship stays off the list
  OriginalUnit* first = CreateOriginalUnitFromProfile(16, 0, 0, 25, 1, 5, &profile);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(g_landPartyUnitHead, EntityLink(first));
  EXPECT_EQ(g_landPartyLastUnit, EntityLink(first));
  EXPECT_EQ(first->landPartyLink, EntityLink(first));  // the first links to itself
  OriginalUnit* second = CreateOriginalUnitFromProfile(17, 0, 0, 25, 1, 5, &profile);
  EXPECT_EQ(g_landPartyUnitHead, EntityLink(second));
  EXPECT_EQ(second->landPartyLink, EntityLink(first));
  EXPECT_EQ(g_landPartyUnitCount, 2);
  EXPECT_EQ(aboard->landPartyLink, 0u);
}

TEST_F(UnitCreation, OnlyUnitsInTheSceneTurnToTheirHeading) {
  for (int i = 0; i < 20; ++i) {
    OriginalUnit* aboard = CreateOriginalUnit(13, 0, 0, 21, 0, 5, nullptr);
    EXPECT_EQ(aboard->direction, 0);
    EXPECT_LT(aboard->header.heading, 255);
    EXPECT_EQ(aboard->header.animation.node, walk_.Direction(0));
    OriginalUnit* ashore = CreateOriginalUnit(13, 0, 0, 21, 1, 5, nullptr);
    EXPECT_EQ(QuantizeOriginalHeading(ashore->header.heading, 16), ashore->direction);
    // Kept: a heading already in direction 0 is not snapped to it.
    if (ashore->direction == 0) continue;
    EXPECT_EQ(ashore->header.heading, ashore->direction * 16);
    // The picture follows the turn one direction at a time to the last.
    EXPECT_EQ(ashore->header.animation.node, walk_.Direction(ashore->direction));
  }
  // The field cannon's picture stands still while it has not turned.
  for (int i = 0; i < 20; ++i) {
    OriginalUnit* gun = CreateOriginalUnit(18, 0, 0, 24, 1, 0, nullptr);
    EXPECT_EQ(std::memcmp(gun->slotManned, "\1\1\1\1", 4), 0);
    if (gun->direction == 0) {
      EXPECT_EQ(gun->header.animation.flags & kAnimationRunning, 0u);
    }
    EXPECT_EQ(gun->header.animation.node, walk_.Direction(gun->direction));
  }
}

TEST_F(UnitCreation, EveryFieldStartsAsTheCreatorSetsIt) {
  OriginalUnit* unit = CreateOriginalUnit(1, 300, 400, 25, 1, 2, nullptr);
  ASSERT_NE(unit, nullptr);
  EXPECT_EQ(unit->destX, 300);
  EXPECT_EQ(unit->homeY, 400);
  EXPECT_EQ(unit->arriveRadius, 192);
  EXPECT_EQ(unit->anchorScale, 0x8000);
  EXPECT_EQ(unit->moraleState, 6);
  EXPECT_EQ(unit->morale, 50);
  EXPECT_EQ(unit->baseMorale, 8);
  EXPECT_EQ(unit->slowCountdown, 300);
  EXPECT_EQ(unit->lastHitVariant, 32);
  EXPECT_EQ(unit->carriedIndex, -1);
  EXPECT_EQ(unit->waypointCount, 255);
  EXPECT_EQ(unit->barrelMode, 1);
  EXPECT_EQ(unit->turnDelay, 2);
  EXPECT_EQ(unit->groupNumber, 255);
  EXPECT_EQ(unit->header.animation.multiplier, 1u);
  EXPECT_EQ(unit->header.cadenceMask, 15);
}

// Range and ammunition by weapon: every variant for a unit made from a type,
// only the cutlass and the pistol for one made from a profile.
TEST_F(UnitCreation, WeaponsByVariant) {
  struct Case {
    uint32_t type;
    uint8_t variant;
    uint32_t range;
    uint8_t ammunition;
  } cases[] = {{1, 21, 3360, 2}, {10, 22, 3200, 1}, {18, 24, 4000, 1}, {13, 25, 448, 1},
               {1, 26, 2880, 2}, {13, 27, 3200, 1}, {13, 28, 448, 1},  {10, 29, 448, 1}};
  for (const Case& c : cases) {
    OriginalUnit* unit = CreateOriginalUnit(c.type, 0, 0, c.variant, 0, 0, nullptr);
    ASSERT_NE(unit, nullptr) << +c.variant;
    EXPECT_EQ(unit->range, c.range) << +c.variant;
    EXPECT_EQ(unit->rangeCurrent, c.range) << +c.variant;
    EXPECT_EQ(unit->ammunition, c.ammunition) << +c.variant;
  }
  OriginalRecruitProfileBytes profile = Profile("Gunner");
  struct ProfileCase {
    uint32_t type;
    uint8_t variant;
    uint32_t range;
    uint8_t ammunition;
  } profiles[] = {{13, 25, 448, 1}, {13, 26, 2880, 2}, {13, 27, 0, 0}, {13, 21, 0, 0}, {18, 24, 0, 0}};
  for (const ProfileCase& c : profiles) {
    OriginalUnit* unit = CreateOriginalUnitFromProfile(c.type, 0, 0, c.variant, 0, 0, &profile);
    ASSERT_NE(unit, nullptr) << +c.variant;
    EXPECT_EQ(unit->range, c.range) << +c.variant;
    EXPECT_EQ(unit->rangeStep, c.range != 0 ? 160u : 0u) << +c.variant;
    EXPECT_EQ(unit->ammunition, c.ammunition) << +c.variant;
  }
}

TEST(UnitTypeTables, ThePercentageOfATypeLeft) {
  struct Case {
    int16_t want, baseline, live;
  } cases[] = {{100, 8, 8}, {37, 8, 3}, {33, 3, 1}, {0, 5, 0}, {0, 0, 4}};
  for (const Case& c : cases) {
    g_unitTypeBaselineCounts[3] = c.baseline;
    g_unitTypeLiveCounts[3] = c.live;
    SetOriginalUnitTerminalAnimationFrame(3);
    EXPECT_EQ(g_unitTypeAnimationFrames[3], c.want) << c.baseline << "/" << c.live;
  }
  g_unitTypeBaselineCounts[3] = g_unitTypeLiveCounts[3] = g_unitTypeAnimationFrames[3] = 0;
}
