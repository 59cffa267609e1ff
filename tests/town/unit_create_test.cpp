// Land units made from a profile or from a type and variant: the record,
// the profile's bytes and name, the per-type traits, and the pairs that
// make nothing.
#include <gtest/gtest.h>

#include <cstring>

#include "town/image_vars.h"
#include "town/land_world.h"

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
  EXPECT_EQ(unit->hitPoints, 30u);
  EXPECT_EQ(unit->strength, 52.5f);
  EXPECT_EQ(unit->ranges[0], 448u);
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
}

TEST_F(UnitFromProfile, InvalidPairsMakeNothing) {
  OriginalRecruitProfileBytes profile = Profile("Nobody");
  struct Case {
    uint32_t type;
    uint8_t variant;
  } cases[] = {{16, 26}, {17, 24}, {13, 24}, {18, 25}, {21, 20}, {30, 25}, {255, 25}};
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
    EXPECT_EQ(unit->ranges[0], c.range) << c.type;
    EXPECT_EQ(unit->ranges[1], 160u) << c.type;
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
