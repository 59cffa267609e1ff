// The mission record's release: the linked officer leaves its ship's
// roster, the five texts are freed and every word the release owns is 0,
// while the stale bytes stay as they were.
#include "ships/port_site.h"

#include <gtest/gtest.h>

#include <cstring>

#include "runtime/arena.h"
#include "ships/ship.h"
#include "town/land_world.h"
#include "town/unit.h"
#include "world/image_vars.h"

namespace {

class PortSite : public LandWorld {};

uint32_t Word(const uint8_t* bytes, uint32_t offset) {
  uint32_t value;
  memcpy(&value, bytes + offset, 4);
  return value;
}

void SetWord(uint8_t* bytes, uint32_t offset, uint32_t value) { memcpy(bytes + offset, &value, 4); }

}  // namespace

TEST_F(PortSite, ReleaseClearsTheMissionAndKeepsTheStaleBytes) {
  OriginalShip* ship = CreateOriginalShip(0, kAllegiancePlayer);
  ASSERT_NE(ship, nullptr);
  OriginalRecruitProfileBytes profile{};
  strcpy(profile.name, "Abel Marsh");
  OriginalUnit* officer = CreateOriginalUnitFromProfile(16, 0, 0, 25, 0, kAllegiancePlayer, &profile);
  ASSERT_NE(officer, nullptr);
  AttachOriginalUnitToShipRoster(ship, officer);
  ASSERT_EQ(ship->rosterHead, EntityLink(officer));

  OriginalMissionRecord* mission = &og_alias_g_missionEntity;
  auto* bytes = reinterpret_cast<uint8_t*>(mission);
  memset(bytes, 0xab, sizeof *mission);
  for (uint32_t offset : {4u, 8u, 12u, 16u, 20u}) {
    auto* text = static_cast<char*>(OriginalMalloc(8));
    ASSERT_NE(text, nullptr);
    strcpy(text, "orders");
    SetWord(bytes, offset, EntityLink(text));
  }
  SetWord(bytes, 380, EntityLink(officer));
  SetWord(bytes, 444, 0);
  ReleaseOriginalPortSiteLinkedEntities(mission);

  EXPECT_EQ(ship->rosterHead, 0u) << "the officer left the roster";
  EXPECT_EQ(mission->active, 0u);
  for (uint32_t at = 4; at < 37; ++at) ASSERT_EQ(bytes[at], 0) << at;
  for (uint32_t at : {38u, 40u, 41u}) EXPECT_EQ(bytes[at], 0xab) << "stale byte " << at;
  for (uint32_t offset : {44u, 156u, 268u, 380u, 444u}) EXPECT_EQ(Word(bytes, offset), 0u) << offset;
  for (uint32_t at = 384; at < 444; ++at) ASSERT_EQ(bytes[at], 0) << at;
  for (uint32_t at = 448; at < 544; ++at) ASSERT_EQ(bytes[at], 0) << at;
  EXPECT_EQ(bytes[48], 0xab) << "the tracked ship's other words are not the release's";
}
