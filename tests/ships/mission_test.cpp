// The governor missions over synthetic mission trees: the lists and their
// bad lines, a mission file with both fleets, its blocks and three of its
// four texts, the record's bytes after a load, slot pruning, the completion
// kinds, the random town of block Y, and every refused file.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <string>

#include "entity/action_tree.h"
#include "fixtures/byte_writer.h"
#include "fixtures/mission_writer.h"
#include "fixtures/process_runner.h"
#include "runtime/path_map.h"
#include "runtime/random.h"
#include "ships/fleet_fixture.h"
#include "ships/route_actions.h"
#include "ships/ship_action_helpers.h"
#include "ships/ship_actions.h"
#include "world/missions.h"
#include "world/scratch_tree.h"

namespace {

constexpr uint32_t kCurrentTown = 4;

class Missions : public FleetWorld {
 protected:
  void SetUp() override {
    FleetWorld::SetUp();
    scratch_.Enter();
    mkdir("Data", 0755);
    mkdir("Data/Missions", 0755);
    ReleaseOriginalMissionRecordList();
    for (uint32_t town = 0; town < 85; ++town) {
      g_townRecords[town].worldX = static_cast<int32_t>(town * 1000);
      g_townRecords[town].worldY = static_cast<int32_t>(town * 2000);
      for (int16_t& slot : g_townRecords[town].missionSlots) slot = -1;
    }
    og_alias_g_currentTownIndex = kCurrentTown;
  }
  void TearDown() override {
    ReleaseOriginalMissionRecordList();
    scratch_.Leave();
    FleetWorld::TearDown();
  }
  static void PutText(const std::string& path, const std::string& text) { ScratchDirectory::PutText(path, text); }
  static OriginalMissionRecord& Record() { return og_alias_g_missionEntity; }
  static const uint8_t* Bytes() { return reinterpret_cast<const uint8_t*>(&Record()); }
  static uint32_t Word(uint32_t offset) {
    uint32_t value;
    std::memcpy(&value, Bytes() + offset, 4);
    return value;
  }
  static std::string Text(uint32_t link) { return link == 0 ? "<none>" : EntityFromLink<const char>(link); }
  static OriginalShip* Ship(uint32_t link) { return EntityFromLink<OriginalShip>(link); }
  static uint32_t Ships() { return g_entityClassSlots[1].count; }

  ScratchDirectory scratch_;
};

MissionShipSpec ShipSpec(const std::string& name, uint8_t flags, uint8_t type, int32_t value) {
  MissionShipSpec ship;
  ship.name = name;
  ship.flags = flags;
  ship.type = type;
  ship.cannons = 6, ship.sailors = 20, ship.gunners = 12, ship.marines = 8;
  ship.muskets = 3, ship.pistols = 4, ship.grenades = 5;
  ship.cargo[2] = 7.5f;
  ship.value = value;
  ship.smallRecords = 1, ship.largeRecords = 2;
  return ship;
}

// Group A: a ship before the leader, the leader, one that joins; routed
// from town 2 to town 9. Group B: one named ship. Blocks X and Y.
MissionFileSpec FullMission() {
  MissionFileSpec spec;
  spec.reward = 1500, spec.kind = 8, spec.spanFrom = 0x0103, spec.spanTo = 0x0207;
  spec.byte8 = 1, spec.byte9 = 2, spec.byte10 = 4, spec.byte49 = 5, spec.byte50 = 6;
  MissionGroupSpec a;
  a.spawnTown = 2, a.destination = 9, a.allegiance = 2;
  a.ships = {ShipSpec("Loner", 0, 3, 11), ShipSpec("Flag", 1, 1, 22), ShipSpec("Follower", 0, 4, 33)};
  MissionGroupSpec second = a;  // a second group is read past, not spawned
  second.ships = {ShipSpec("Never", 1, 0, 0)};
  spec.groupA = {a, second};
  MissionGroupSpec b;
  b.spawnTown = 5, b.destination = 6, b.allegiance = 3, b.name = "Squadron";
  b.ships = {ShipSpec("Named", 1, 2, 3)};
  spec.groupB = {b};
  spec.hasBlockX = spec.hasBlockY = true;
  std::memcpy(spec.blockX.data(), "Golden Idol", 12);
  spec.blockX[68] = 12;
  std::memcpy(spec.blockY.data(), "Don Esteban", 12);
  spec.blockY[34] = 40;
  return spec;
}

const std::vector<std::pair<std::string, std::string>> kThreeTexts = {
    {"MissionBrief.txt", "Bring him home."},
    {"MissionCompleted.txt", std::string("Done.\0ignored", 13)},
    {"MissionFailed.txt", "Lost."},
};

}  // namespace

TEST_F(Missions, AFullMissionFillsTheRecordAndPutsItsFleetsToSea) {
  ASSERT_TRUE(WriteMissionTree("Data/Missions", "m1", FullMission(), kThreeTexts));
  Record().trackedShipSlotAStale = 1;  // an earlier mission's released leader
  ASSERT_EQ(LoadOriginalMissionDefinition(&Record(), "Data/Missions/m1.mis"), 1);

  EXPECT_EQ(Word(0), 1u);
  struct Byte {
    uint32_t offset;
    uint8_t expected;
  } bytes[] = {{24, 1500 & 0xff}, {25, 1500 >> 8}, {26, 4},      {27, 0},    {28, 8},   {30, kCurrentTown},
               {32, 1},           {33, 2},         {34, 4},      {35, 5},    {36, 6},   {38, 0},
               {48, 2},           {49, 9},         {48 + 72, 2}, {384, 'D'}, {418, 40}, {448, 'G'},
               {516, 12}};
  for (const Byte& b : bytes) EXPECT_EQ(Bytes()[b.offset], b.expected) << b.offset;
  EXPECT_EQ(Word(48 + 68), 0u);   // group A's ship-array slot
  EXPECT_EQ(Word(160 + 68), 0u);  // group B's
  EXPECT_EQ(Bytes()[160 + 72], 3);
  EXPECT_STREQ(reinterpret_cast<const char*>(Bytes() + 160 + 73), "Squadron");

  EXPECT_EQ(Text(Record().briefText), "Bring him home.");
  EXPECT_EQ(Text(Record().completedText), "Done.");
  EXPECT_EQ(Record().completed1Text, 0u);
  EXPECT_EQ(Text(Record().failedText), "Lost.");

  ASSERT_EQ(Ships(), 4u);
  OriginalShip* leader = Ship(Record().trackedShipSlotA);
  ASSERT_NE(leader, nullptr);
  EXPECT_STREQ(reinterpret_cast<const char*>(leader->shipName), "Flag");
  EXPECT_EQ(leader->shipType, 1);
  EXPECT_EQ(OriginalFleetMemberCount(leader), 2u);  // the follower joined, the loner did not
  EXPECT_EQ(leader->fleetRole, 6);
  EXPECT_EQ(leader->header.viewMask, 6u);
  EXPECT_EQ(leader->header.allegiance, 2);
  EXPECT_EQ(leader->cannonCount, 6u);
  EXPECT_EQ(leader->sailorCount, 20u);
  EXPECT_EQ(leader->marineCount, 8u);
  EXPECT_EQ(leader->cargoAmounts[2], 7.5f);
  EXPECT_EQ(leader->smallArmsA, 3u);
  EXPECT_EQ(leader->smallArmsB, 4u);
  EXPECT_EQ(leader->smallArmsC, 5u);
  EXPECT_EQ(leader->smallArmsD, 22u);
  EXPECT_EQ(leader->spawnTown, 2);
  EXPECT_EQ(leader->destinationTown, 9);
  // Placed on the grid beside the spawn town (no arrival slot), and routed:
  // the route's first mark (from port or from the open sea) is in its tree.
  int32_t dx = static_cast<int32_t>(leader->header.x) - 2000;
  EXPECT_TRUE(dx >= 0 && dx < 8 * 1024 && dx % 1024 == 0) << dx;
  EXPECT_TRUE(HoldsTownRoute(leader));

  OriginalShip* named = Ship(Record().trackedShipSlotB);
  ASSERT_NE(named, nullptr);
  EXPECT_EQ(named->fleetRole, 5);
  EXPECT_EQ(named->shotUnits, 3u * 2048u);
  EXPECT_EQ(named->header.x, 0u);  // a named group is neither placed nor routed
  EXPECT_EQ(named->header.flags & 0x1, 0u);
  EXPECT_NE(named->header.flags & 0x100, 0u);  // the mission ship's flag (a route order clears it)

  // The stale mark was cleared: the kind-8 mission is not complete at once.
  EXPECT_EQ(TryOriginalUnitActionTransition(&Record()), 0);
}

TEST_F(Missions, BlockYMayChooseARandomPopulatedTownOtherThanTheCurrent) {
  MissionFileSpec spec;
  spec.hasBlockY = true;
  spec.blockY[57] = 0x2;
  ASSERT_TRUE(WriteMissionTree("Data/Missions", "m", spec, {}));
  g_townRecords[kCurrentTown].population = 500;
  g_townRecords[17].population = 300;
  for (int round = 0; round < 5; ++round) {
    ASSERT_EQ(LoadOriginalMissionDefinition(&Record(), "Data/Missions/m.mis"), 1);
    EXPECT_EQ(Bytes()[418], 17);
  }
  // Without another populated town the draws end and the file's town stays.
  g_townRecords[17].population = 0;
  spec.blockY[34] = 33;
  ASSERT_TRUE(WriteMissionTree("Data/Missions", "m", spec, {}));
  ASSERT_EQ(LoadOriginalMissionDefinition(&Record(), "Data/Missions/m.mis"), 1);
  EXPECT_EQ(Bytes()[418], 33);
}

TEST_F(Missions, RefusedFilesLeaveTheRecordAndTheWorldAlone) {
  struct Case {
    const char* what;
    void (*change)(MissionFileSpec&);
  } cases[] = {
      {"magic", [](MissionFileSpec& s) { s.magic = "MIS1"; }},
      {"header length", [](MissionFileSpec& s) { s.headerLength = 53; }},
      {"group length", [](MissionFileSpec& s) { s.groupLength = 109; }},
      {"ship length", [](MissionFileSpec& s) { s.groupA[0].ships[0].length = 137; }},
      {"block X length", [](MissionFileSpec& s) { s.blockXLength = 97; }},
      {"block Y length", [](MissionFileSpec& s) { s.blockYLength = 61; }},
      {"group count", [](MissionFileSpec& s) { s.groupCount = 100000; }},
      {"ship count", [](MissionFileSpec& s) { s.groupA[0].shipCount = 30000; }},
  };
  for (const Case& c : cases) {
    MissionFileSpec spec = FullMission();
    c.change(spec);
    ASSERT_TRUE(WriteMissionTree("Data/Missions", "bad", spec, kThreeTexts));
    EXPECT_EQ(LoadOriginalMissionDefinition(&Record(), "Data/Missions/bad.mis"), 0) << c.what;
    EXPECT_EQ(Record().active, 0u) << c.what;
    EXPECT_EQ(Ships(), 0u) << c.what;
  }
  ASSERT_TRUE(WriteMissionTree("Data/Missions", "long", FullMission(), {{"MissionBrief.txt", std::string(8000, 'x')}}));
  EXPECT_EQ(LoadOriginalMissionDefinition(&Record(), "Data/Missions/long.mis"), 0);
  std::string path = "Data/Missions/";
  path.append(190, 'p').append(".mis");
  EXPECT_EQ(LoadOriginalMissionDefinition(&Record(), path.c_str()), 0);
  EXPECT_EQ(LoadOriginalMissionDefinition(&Record(), "Data/Missions/missing.mis"), 0);
  EXPECT_EQ(LoadOriginalMissionDefinition(&Record(), nullptr), 0);
  EXPECT_EQ(Record().active, 0u);
  EXPECT_EQ(Ships(), 0u);
}

TEST_F(Missions, ListsSkipTownsOutsideTheMapAndCutLongNames) {
  std::string list = "0 first\n1 ";
  list.append(300, 'n').append("\n2 third\n");
  PutText("Data/Missions/MainMissionList.txt", list);
  PutText("Data/Missions/MissionTownList.txt", "3 0 -1 2\n90 1 1 1\n-5 1 1 1\n84 2 2 2\n");
  ASSERT_EQ(LoadOriginalMissionRecordList(), 1);
  ASSERT_EQ(OriginalMissionListCount(), 3u);
  EXPECT_STREQ(OriginalMissionListName(0), "first.mis");
  EXPECT_EQ(std::strlen(OriginalMissionListName(1)), 127u + 4u);
  EXPECT_STREQ(OriginalMissionListName(2), "third.mis");
  ASSERT_EQ(LoadOriginalMissionTownList(), 1);
  EXPECT_EQ(g_townRecords[3].missionSlots[0], 0);
  EXPECT_EQ(g_townRecords[3].missionSlots[1], -1);
  EXPECT_EQ(g_townRecords[84].missionSlots[2], 2);
  ReleaseOriginalMissionRecordList();
  EXPECT_EQ(OriginalMissionListCount(), 0u);
  EXPECT_EQ(LoadOriginalMissionRecordList(), 1);  // the storage is kept and reused
  ::unlink("Data/Missions/MissionTownList.txt");
  EXPECT_EQ(LoadOriginalMissionTownList(), 0);
}

TEST_F(Missions, PruningGivesTheFirstMissionThatLoadsAndSpawnsItsFleetOnce) {
  std::vector<std::string> names;
  for (char i = '0'; i <= '8'; ++i) names.push_back(std::string(1, 'm') + i);
  PutText("Data/Missions/MainMissionList.txt", WriteMissionList(names));
  ASSERT_EQ(LoadOriginalMissionRecordList(), 1);
  ASSERT_TRUE(WriteMissionTree("Data/Missions", "m7", FullMission(), kThreeTexts));  // m3 is missing
  OriginalTownRecord& town = g_townRecords[kCurrentTown];
  town.missionSlots[0] = 3, town.missionSlots[1] = -1, town.missionSlots[2] = 7;
  EXPECT_EQ(PruneOriginalGovernorMissionSlots(&Record(), kCurrentTown), 1);
  EXPECT_EQ(town.missionSlots[0], -1);
  EXPECT_EQ(town.missionSlots[2], -1);
  EXPECT_EQ(Record().active, 1u);
  EXPECT_EQ(Ships(), 4u);  // the testing load put no ship to sea

  // Nothing left: no mission, but the record is cleared all the same.
  EXPECT_EQ(PruneOriginalGovernorMissionSlots(&Record(), kCurrentTown), 0);
  EXPECT_EQ(Record().active, 0u);
  // A slot number the list lacks reads as empty.
  town.missionSlots[1] = 40;
  EXPECT_EQ(PruneOriginalGovernorMissionSlots(&Record(), kCurrentTown), 0);
  EXPECT_EQ(town.missionSlots[1], -1);
}

TEST_F(Missions, CompletionByKind) {
  auto* unit = reinterpret_cast<OriginalUnit*>(Make(4));
  auto* marker = Make(16);
  struct Case {
    const char* what;
    uint16_t kind;
    bool unit, aboard, marker, leader, stale;
    uint8_t stateFlags, flags32;
    int expected;
    uint8_t status;
    bool unitKept;
  } cases[] = {
      {"2 aboard", 2, true, true, false, false, false, 0, 0, 1, 0x2, false},
      {"2 ashore", 2, true, false, false, false, false, 0, 0, 0, 0, true},
      {"4 joined", 4, true, false, false, false, false, 0x4, 0, 1, 0x2, true},
      {"4 put aboard", 4, true, true, false, false, false, 0, 0, 0, 0x8, false},
      {"8 leader gone", 8, false, false, false, true, true, 0, 0, 1, 0x2, true},
      {"8 leader sailing", 8, false, false, false, true, false, 0, 0, 0, 0, true},
      {"16 item held", 16, false, false, true, false, false, 0, 1, 1, 0x2, true},
      {"16 item not held", 16, false, false, true, false, false, 0, 0, 0, 0, true},
      {"other kind", 1, true, true, true, true, true, 0xff, 0xff, 0, 0, true},
  };
  for (const Case& c : cases) {
    std::memset(&Record(), 0, sizeof(OriginalMissionRecord));
    Record().active = 1;
    Record().kind = c.kind;
    Record().linkedUnit = c.unit ? EntityLink(unit) : 0;
    unit->dying = c.aboard;
    Record().marker = c.marker ? EntityLink(marker) : 0;
    Record().trackedShipSlotA = c.leader ? 0x1000 : 0;
    Record().trackedShipSlotAStale = c.stale;
    Record().stateFlags = c.stateFlags;
    Record().flags32 = c.flags32;
    EXPECT_EQ(TryOriginalUnitActionTransition(&Record()), c.expected) << c.what;
    EXPECT_EQ(Record().status, c.status) << c.what;
    EXPECT_EQ(Record().linkedUnit != 0, c.unit && c.unitKept) << c.what;
    // Once completed, never again.
    EXPECT_EQ(TryOriginalUnitActionTransition(&Record()), 0) << c.what;
  }
  Record().active = 0;
  Record().status = 0;
  Record().kind = 8;
  EXPECT_EQ(TryOriginalUnitActionTransition(&Record()), 0);
}
