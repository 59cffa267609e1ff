// The start-year ship snapshot written by its fixture writer into a scratch
// tree: fleets by the leader flag, the fields that load clamped or masked,
// the officers' profiles, the load recomputed, and the files it refuses or
// stops in; and the relation status of stationed fleet leaders.
#include "ships/ship_snapshot.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <vector>

#include "fixtures/ship_snapshot_writer.h"
#include "runtime/arena.h"
#include "runtime/random.h"
#include "ships/ship.h"
#include "ships/ship_action_helpers.h"
#include "ships/ship_actions.h"
#include "ships/ship_snapshot_record.h"
#include "ships/ship_type_tables.h"
#include "ships/ship_world.h"
#include "world/image_vars.h"
#include "world/letters_of_marque.h"
#include "world/scratch_tree.h"
#include "world/ship_port_relation.h"
#include "world/tuning_block.h"

namespace {

class ShipSnapshot : public ScratchDataTree {
 protected:
  void SetUp() override {
    ScratchDataTree::SetUp();
    TownShipWorld::Reset();
    InitializeOriginalGameplayTuningDefaults();
    InitializeOriginalShipTypeTables();
    g_officerPortraitCount = 0;
    g_currentDate = {1660, 0, 1};
    mkdir("Data/Snaps", 0755);
    mkdir("Data/Snaps/Ship", 0755);
  }
  void TearDown() override {
    TownShipWorld::Reset();
    ScratchDataTree::TearDown();
  }
  static void Put(const std::vector<uint8_t>& bytes) { PutBytes("Data/Snaps/Ship/1660", bytes); }
  // The NPC ships in class-list order (the newest first), as leaders' fleet sizes.
  static std::vector<OriginalShip*> Ships() {
    std::vector<OriginalShip*> ships;
    auto* ship = static_cast<OriginalShip*>(og_alias_g_activeShipHead);
    for (uint32_t i = 0; i < og_alias_g_activeShipCount && ship != nullptr;
         ++i, ship = static_cast<OriginalShip*>(ship->header.classNext))
      ships.insert(ships.begin(), ship);
    return ships;
  }
  static SnapshotShip Leader(const std::string& name) {
    SnapshotShip ship;
    ship.name = name;
    return ship;
  }
  static SnapshotShip Follower(const std::string& name) {
    SnapshotShip ship;
    ship.name = name;
    ship.flags = 0;
    return ship;
  }
};

}  // namespace

TEST_F(ShipSnapshot, FleetsFollowTheLastLeaderBeforeThem) {
  Put(WriteShipSnapshot({Follower("Stray"), Leader("A"), Follower("A1"), Follower("A2"), Leader("B"), Follower("B1")}));
  ASSERT_EQ(LoadOriginalShipSnapshotFile(), 1);
  std::vector<OriginalShip*> ships = Ships();
  ASSERT_EQ(ships.size(), 6u);
  EXPECT_STREQ(ships[0]->shipName, "Stray");
  EXPECT_EQ(OriginalFleetLeaderOf(ships[0]), ships[0]) << "a follower before any leader stays a fleet of its own";
  EXPECT_EQ(OriginalFleetMemberCount(ships[0]), 1u);
  EXPECT_EQ(OriginalFleetMemberCount(ships[1]), 3u);
  EXPECT_EQ(OriginalFleetLeaderOf(ships[3]), ships[1]);
  EXPECT_EQ(OriginalFleetMemberCount(ships[4]), 2u);
  EXPECT_EQ(OriginalFleetLeaderOf(ships[5]), ships[4]);
}

TEST_F(ShipSnapshot, TheRecordsFieldsLoadClampedAndMasked) {
  SnapshotShip ship = Leader("Long Name Without A Terminator That Runs Over The Sixty Four Byte Field");
  ship.flags = 0x20 | 0x80000000u | 0x20000000u | 0x800000u | 0x40u;
  ship.x = 123, ship.y = 456, ship.heading = 200, ship.allegiance = 3;
  ship.shipGold = 999, ship.arrivalSlot = 2, ship.routeIndex = 7, ship.fleetRole = 1;
  ship.homeTown = 4, ship.berthTown = 5, ship.destinationTown = 6, ship.relationBytes[0] = -2;
  std::vector<SnapshotShip> ships = {ship};
  for (int16_t stay : {int16_t{11}, int16_t{-1}, int16_t{10}, int16_t{0}}) {
    SnapshotShip s = Follower("stay");
    s.portDays = stay;
    ships.push_back(s);
  }
  Put(WriteShipSnapshot(ships));
  ASSERT_EQ(LoadOriginalShipSnapshotFile(), 1);
  std::vector<OriginalShip*> loaded = Ships();
  ASSERT_EQ(loaded.size(), 5u);
  const OriginalShip& s = *loaded[0];
  EXPECT_EQ(s.header.flags & 0xa0800000u, 0u) << "the list bits stay the rings' own";
  EXPECT_NE(s.header.flags & 0x40u, 0u);
  EXPECT_EQ(og_alias_g_activeEntityCount, 5u);
  EXPECT_EQ(s.header.x, 123u);
  EXPECT_EQ(s.header.heading, 200);
  EXPECT_EQ(s.header.allegiance, 3);
  EXPECT_EQ(s.header.viewMask, 6u);
  EXPECT_EQ(s.shipGold, 999u);
  EXPECT_EQ(s.arrivalSlot, 2);
  EXPECT_EQ(s.routeIndex, 7);
  EXPECT_EQ(s.fleetRole, 1);
  EXPECT_EQ(s.homeTown, 4);
  EXPECT_EQ(s.spawnTown, 5);
  EXPECT_EQ(s.destinationTown, 6);
  EXPECT_EQ(s.relationBytes[0], -2);
  EXPECT_EQ(strlen(s.shipName), 63u);
  const int16_t stays[] = {0, 0, 10, 0};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(loaded[1 + i]->portDays, stays[i]) << i;
}

TEST_F(ShipSnapshot, ALeaderWithNoPortDaysLeftSailsForItsDestinationAtOnce) {
  SnapshotShip sailing = Leader("Away"), waiting = Leader("Stays");
  sailing.portDays = 0, waiting.portDays = 5;
  sailing.fleetRole = waiting.fleetRole = 2;  // neither trader nor stationed: routed by the stay alone
  Put(WriteShipSnapshot({sailing, waiting}));
  ASSERT_EQ(LoadOriginalShipSnapshotFile(), 1);
  std::vector<OriginalShip*> loaded = Ships();
  ASSERT_EQ(loaded.size(), 2u);
  EXPECT_TRUE(HoldsTownRoute(loaded[0]));
  EXPECT_FALSE(HoldsTownRoute(loaded[1]));
}

TEST_F(ShipSnapshot, JewelsWeighNothingInTheRecomputedLoad) {
  SnapshotShip ship = Leader("Laden");
  ship.cargo[0] = 1.5f;
  ship.cargo[12] = 40.0f;
  ship.cargo[13] = 0.25f;
  ship.sailors = 10, ship.gunners = 4, ship.marines = 2, ship.cannons = 3;
  ship.shotUnits = 77;
  ship.smallArms[0] = 2, ship.smallArms[1] = 1, ship.smallArms[2] = 5;
  Put(WriteShipSnapshot({ship}));
  ASSERT_EQ(LoadOriginalShipSnapshotFile(), 1);
  std::vector<OriginalShip*> loaded = Ships();
  ASSERT_EQ(loaded.size(), 1u);
  uint32_t expected = 3072 + 512 + 77 + 3 * static_cast<uint32_t>(og_alias_g_shipGunUnitCost) +
                      2 * static_cast<uint32_t>(og_alias_g_marineGearUnitCost) +
                      1 * static_cast<uint32_t>(og_alias_g_cargoField48cUnitCost) +
                      5 * static_cast<uint32_t>(og_alias_g_cargoField490UnitCost) +
                      16 * static_cast<uint32_t>(og_alias_g_crewUnitCostScalar);
  EXPECT_EQ(loaded[0]->loadTotal, expected);
  EXPECT_EQ(loaded[0]->cargoAmounts[12], 40.0f);
}

TEST_F(ShipSnapshot, UnitRecordsOfOtherKindsAreReadAndPassedOver) {
  SnapshotShip first = Leader("First");
  SnapshotUnit sailor;
  sailor.kind = 1;
  first.units = {sailor, SnapshotUnit{}, sailor};
  Put(WriteShipSnapshot({first, Leader("Second")}));
  ASSERT_EQ(LoadOriginalShipSnapshotFile(), 1);
  std::vector<OriginalShip*> loaded = Ships();
  ASSERT_EQ(loaded.size(), 2u);
  EXPECT_STREQ(loaded[1]->shipName, "Second") << "the next record starts after every unit record";
}

TEST_F(ShipSnapshot, OfficerProfilesFoldHighSkills) {
  SnapshotUnit unit;
  unit.name = std::string(70, 'n');
  const uint8_t skills[5] = {7, 4, 5, 9, 0};
  memcpy(unit.skills, skills, 5);
  unit.lastByte = 13;
  SnapshotShip ship = Leader("Officered");
  ship.units = {unit};
  std::vector<uint8_t> file = WriteShipSnapshot({ship});
  const uint8_t* record = file.data() + 16 + 704;
  OriginalRecruitProfile profile;
  ASSERT_EQ(BuildOriginalSnapshotOfficerProfile(record, &profile), 1);
  EXPECT_EQ(profile.seamanship, 2) << "7 becomes 2";
  EXPECT_EQ(profile.gunnery, 4) << "4 stays 4";
  EXPECT_EQ(profile.landCombat, 0);
  EXPECT_EQ(profile.loyalty, 4);
  EXPECT_EQ(profile.leadership, 0);
  EXPECT_EQ(profile.portrait, 0) << "no portraits loaded";
  EXPECT_EQ(profile.profileByte71, 13);
  EXPECT_EQ(strlen(profile.name), 63u);
  uint8_t other[73] = {1};
  EXPECT_EQ(BuildOriginalSnapshotOfficerProfile(other, &profile), 0);
}

TEST_F(ShipSnapshot, BadFilesAndRecordsAreRefused) {
  OriginalShip* player = CreateOriginalShip(3, kAllegiancePlayer);
  OriginalShip* npc = CreateOriginalShip(3, 1);
  ASSERT_NE(npc, nullptr);
  EXPECT_EQ(LoadOriginalShipSnapshotFile(), 0) << "missing";
  EXPECT_EQ(og_alias_g_activeShipCount, 2u) << "a missing file changes nothing";

  Put(WriteShipSnapshot({Leader("A")}, "SHIPSNAP_036"));
  EXPECT_EQ(LoadOriginalShipSnapshotFile(), 0) << "foreign";
  EXPECT_EQ(og_alias_g_activeShipCount, 1u) << "the NPC ships are already released";
  EXPECT_EQ(og_alias_g_activeShipHead, player);

  SnapshotShip badTown = Leader("Nowhere");
  badTown.destinationTown = 85;
  SnapshotShip badType = Leader("Odd");
  badType.shipType = 9;
  badType.units = {SnapshotUnit{}};
  Put(WriteShipSnapshot({badTown, badType, Leader("Kept")}));
  ASSERT_EQ(LoadOriginalShipSnapshotFile(), 1);
  std::vector<OriginalShip*> loaded = Ships();
  ASSERT_EQ(loaded.size(), 2u);
  EXPECT_STREQ(loaded[1]->shipName, "Kept");
}

TEST_F(ShipSnapshot, AShortFileStopsAtItsLastWholeRecord) {
  SnapshotShip tooManyUnits = Leader("Crowded");
  tooManyUnits.unitCountOverride = 1000;
  struct Row {
    std::vector<uint8_t> file;
    size_t ships;
  };
  std::vector<uint8_t> three = WriteShipSnapshot({Leader("A"), Leader("B"), Leader("C")});
  std::vector<uint8_t> cut(three.begin(), three.end() - 300);
  const Row rows[] = {{cut, 2},
                      {WriteShipSnapshot({Leader("A")}, "SHIPSNAP_037", 0x7fffffff), 1},
                      {WriteShipSnapshot({Leader("A"), tooManyUnits}), 1}};
  for (const Row& row : rows) {
    TownShipWorld::Reset();
    Put(row.file);
    ASSERT_EQ(LoadOriginalShipSnapshotFile(), 1);
    EXPECT_EQ(Ships().size(), row.ships);
  }
}

namespace {

class RelationStatus : public TownShipWorld {
 protected:
  void SetUp() override {
    TownShipWorld::SetUp();
    g_townRecords[kBerth].nation = 2;
    ship_ = CreateOriginalShip(1, 2);
    ship_->spawnTown = kBerth;
    ship_->fleetRole = 1;
  }
  static constexpr uint8_t kBerth = 9;
  OriginalShip* ship_ = nullptr;
};

}  // namespace

TEST_F(RelationStatus, EncounterMarksMoveTheRelationAndTheTownTakesTheLower) {
  struct Row {
    uint32_t flags;
    int8_t relation, adjustment;
    uint8_t role;
    int8_t relationAfter, deltaAfter, adjustmentAfter;
    uint32_t flagsAfter;
    uint8_t tierAfter;  // from a start tier of 3
  };
  const Row rows[] = {
      {0, 0, 0, 1, 0, 0, 0, 0, 3},
      {0, -1, 2, 1, -1, 0, -1, 0, 3},
      {0, 1, -2, 1, -2, 0, -2, 0, 3},
      {0x2, 0, 0, 1, -2, -2, -2, 0, 1},
      {0x2, -1, 0, 1, -1, 0, -1, 0, 3},
      {0x200, -1, 0, 1, -1, 0, -1, 0, 3},
      {0x200, 0, 0, 1, -3, -3, -3, 0, 0},
      {0x200, -4, 0, 1, -3, -3, -3, 0, 0},
      {0x10000, 1, 0, 1, 0, 0, 0, 0, 3},
      {0x10000, 0, 0, 1, -1, -1, -1, 0, 2},
      {0x10202 | 0x4, 0, 0, 1, -1, -1, -1, 0x4, 2},
      {0x10202 | 0x4, 0, 0, 0, -1, 0, -1, 0, 2},
  };
  for (const Row& row : rows) {
    ship_->encounterFlags = row.flags;
    ship_->relationBytes[0] = row.relation;
    ship_->relationBytes[1] = 0;
    ship_->townStandingAlt = 3;
    ship_->fleetRole = row.role;
    g_townRecords[kBerth].standingAdjustment = row.adjustment;
    UpdateOriginalShipPortRelationStatus(ship_);
    EXPECT_EQ(ship_->relationBytes[0], row.relationAfter) << std::hex << row.flags << " " << +row.relation;
    EXPECT_EQ(ship_->relationBytes[1], row.deltaAfter) << std::hex << row.flags << " " << +row.relation;
    EXPECT_EQ(g_townRecords[kBerth].standingAdjustment, row.adjustmentAfter) << std::hex << row.flags;
    EXPECT_EQ(ship_->encounterFlags, row.flagsAfter) << std::hex << row.flags;
    EXPECT_EQ(ship_->townStandingAlt, row.tierAfter) << std::hex << row.flags;
  }
}

TEST_F(RelationStatus, OnlyLeadersAtATownOfTheirNationAreUpdated) {
  OriginalShip* follower = CreateOriginalShip(1, 2);
  AttachOriginalShipToFleet(follower, ship_);
  follower->spawnTown = kBerth;
  g_townRecords[kBerth].standingAdjustment = 3;
  for (OriginalShip* ship : {follower, ship_}) {
    ship->encounterFlags = 0x200;
    ship->relationBytes[0] = 0;
  }
  ship_->header.allegiance = 1;
  UpdateOriginalShipPortRelationStatus(ship_);
  UpdateOriginalShipPortRelationStatus(follower);
  EXPECT_EQ(ship_->relationBytes[0], 0);
  EXPECT_EQ(follower->relationBytes[0], 0);
  EXPECT_EQ(g_townRecords[kBerth].standingAdjustment, 3);
}

TEST_F(RelationStatus, TheLetterPassLowersTheNationsHighestStandings) {
  // The list keeps 32-bit links: the letters come from the game heap.
  auto* letters = static_cast<OriginalGovernorLetterRecord*>(OriginalMalloc(2 * sizeof(OriginalGovernorLetterRecord)));
  memset(letters, 0, 2 * sizeof(OriginalGovernorLetterRecord));
  OriginalGovernorLetterRecord& mine = letters[0];
  OriginalGovernorLetterRecord& other = letters[1];
  mine.values[0] = 2;
  other.values[0] = 1;
  InsertOriginalRecordIntoGlobalList(&other);
  InsertOriginalRecordIntoGlobalList(&mine);
  g_townRecords[3].nation = 2, g_townRecords[3].governorStanding = 5;
  g_townRecords[4].nation = 2, g_townRecords[4].governorStanding = 3;
  g_townRecords[5].nation = 1, g_townRecords[5].governorStanding = 5;
  ship_->encounterFlags = 0x2;
  UpdateOriginalShipPortRelationStatus(ship_);
  EXPECT_EQ(g_townRecords[3].governorStanding, 4);
  EXPECT_EQ(g_townRecords[4].governorStanding, 3);
  EXPECT_EQ(g_townRecords[5].governorStanding, 5);
  RemoveOriginalRecordFromGlobalList(&mine);
  RemoveOriginalRecordFromGlobalList(&other);
  OriginalFree(letters);
}
