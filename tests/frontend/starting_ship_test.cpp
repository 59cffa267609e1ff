// The new career's flagship: three officers with skills 5-9, the tuning
// block's gold, shot, cannons and crew, named and placed at the start town;
// a second build replaces the first flagship; no portraits give portrait 0.
#include "frontend/starting_ship.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "fixtures/tuning_writer.h"
#include "runtime/random.h"
#include "shell/image_vars.h"
#include "ships/image_vars.h"
#include "world/image_vars.h"
#include "world/officer_names.h"
#include "world/tuning_block.h"
#include "world/world_fixture.h"

namespace {

class StartingShip : public TownWorld {
 protected:
  void SetUp() override {
    TownWorld::SetUp();
    InitializeOriginalGameplayTuningDefaults();
    memset(g_officerFirstNames, 0, sizeof g_officerFirstNames);
    memset(g_officerSurnames, 0, sizeof g_officerSurnames);
    for (uint32_t row = 0; row < kOfficerFirstNameRows; ++row) strcpy(OriginalOfficerFirstName(row, 0), "Abel");
    for (uint32_t row = 0; row < kOfficerSurnameRows; ++row) strcpy(OriginalOfficerSurname(row, 0), "Marsh");
    g_townRecords[14].worldX = 123456;
    g_townRecords[14].worldY = 654321;
    memset(record_, 0, sizeof record_);
    record_[kStartupStartTownOffset] = 14;
    record_[kStartupFlagshipClassOffset] = 3;
    strcpy(reinterpret_cast<char*>(record_ + kStartupFlagshipNameOffset), "Saltmarrow");
    g_officerPortraitCount = 3;
    OriginalSrand(11);
  }
  void TearDown() override {
    g_officerPortraitCount = 0;
    TownWorld::TearDown();
  }
  uint8_t record_[132];
};

}  // namespace

TEST_F(StartingShip, TheFlagshipHasThreeOfficersAndTheTuningBlocksStores) {
  og_alias_g_startingSailorsCount = 60;
  ASSERT_EQ(InitializeOriginalNewGameStartingShip(record_), 1);
  OriginalShip* ship = OriginalPrimaryShip();
  ASSERT_NE(ship, nullptr);
  EXPECT_EQ(ship->shipType, 3);
  EXPECT_STREQ(ship->shipName, "Saltmarrow");
  EXPECT_EQ(ship->officerCount, kStartingOfficers);
  EXPECT_EQ(ship->shipGold, og_alias_g_startingShipGold);
  EXPECT_EQ(ship->cannonCount, og_alias_g_startingCannonsCount);
  EXPECT_EQ(ship->sailorCount, 60u) << "the demo overlay's sailors";
  EXPECT_EQ(ship->gunnerCount, og_alias_g_startingGunnersCount);
  EXPECT_EQ(ship->marineCount, og_alias_g_startingMarinesCount);
  EXPECT_EQ(ship->shotUnits, og_alias_g_startingAmmunitionUnits);
  EXPECT_EQ(ship->smallArmsD, og_alias_g_startingAmmunitionUnits / 2048);
  EXPECT_EQ(ship->spawnTown, 14);
  EXPECT_EQ(ship->destinationTown, 14);
  // Without arrival slots the leader stands on the 8 x 8 grid of 1,024-unit
  // steps from the town's position (no nodes loaded).
  for (uint32_t offset : {ship->header.x - 123456u, ship->header.y - 654321u}) {
    EXPECT_EQ(offset % 1024, 0u);
    EXPECT_LT(offset, 8u * 1024);
  }
  EXPECT_NE(ship->header.flags & 0x2000000u, 0u);
  EXPECT_NE(ship->header.flags & kShipInPort, 0u);
  EXPECT_NE(ship->header.viewMask & 1u, 0u);
  int officers = 0;
  for (auto* unit = reinterpret_cast<OriginalUnit*>(uintptr_t{ship->rosterHead}); unit != nullptr;
       unit = reinterpret_cast<OriginalUnit*>(uintptr_t{unit->rosterNext}), ++officers) {
    ASSERT_LT(officers, 3);
    for (int skill = 1; skill <= 5; ++skill) {
      EXPECT_GE(unit->profileBytes[skill], 5);
      EXPECT_LE(unit->profileBytes[skill], 9);
    }
    EXPECT_LT(unit->profileBytes[6], 3) << "a portrait of the three";
  }
  EXPECT_EQ(officers, 3);
}

TEST_F(StartingShip, ASecondBuildReplacesTheFlagshipAndNoPortraitsGivePortraitZero) {
  ASSERT_EQ(InitializeOriginalNewGameStartingShip(record_), 1);
  g_officerPortraitCount = 0;
  for (int i = 0; i < 20; ++i) EXPECT_EQ(PickOriginalOfficerPortrait(), 0);
  ASSERT_EQ(InitializeOriginalNewGameStartingShip(record_), 1);
  OriginalShip* ship = OriginalPrimaryShip();
  ASSERT_NE(ship, nullptr);
  EXPECT_EQ(ship->header.flags & kEntityReleased, 0u);
  EXPECT_EQ(og_alias_g_activeShipCount, 1u) << "the first flagship was released";
  EXPECT_EQ(ship->officerCount, kStartingOfficers);
}
