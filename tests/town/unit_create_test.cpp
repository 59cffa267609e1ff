// Officers made from a profile: the record, the profile's bytes and name,
// the per-type tables, and the types and variants that make nothing.
#include <gtest/gtest.h>

#include <cstring>

#include "entity/entity_fixture.h"
#include "town/image_vars.h"

namespace {

class UnitFromProfile : public EntityWorld {};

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

TEST_F(UnitFromProfile, OtherTypesAndInvalidVariantsMakeNothing) {
  OriginalRecruitProfileBytes profile = Profile("Nobody");
  struct Case {
    uint32_t type;
    uint8_t variant;
  } cases[] = {{16, 26}, {17, 24}, {2, 25}, {13, 25}, {30, 25}, {255, 25}};
  for (const Case& c : cases)
    EXPECT_EQ(CreateOriginalUnitFromProfile(c.type, 0, 0, c.variant, 0, 5, &profile), nullptr) << c.type;
  EXPECT_EQ(g_entityClassSlots[4].count, 0u);
}

TEST(UnitTypeTables, ValidPairsAreThoseOfTheTypeTable) {
  int admitted = 0;
  for (uint8_t v : g_validUnitVariants) admitted += v;
  EXPECT_EQ(admitted, 29);
  for (int pair : {31, 45, 122, 129, 158, 185, 195, 204, 214, 230}) EXPECT_EQ(g_validUnitVariants[pair], 1) << pair;
  for (int pair : {25, 134, 184, 205}) EXPECT_EQ(g_validUnitVariants[pair], 0) << pair;
}
