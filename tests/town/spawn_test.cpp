// The spawns over the first-version ship and town services: the arriving
// town ship and its draws, departure orders, start-position files, the
// mission's person and its settling, land cannon, cannonball ranges and
// scatter, and crew losses spread pass by pass.
#include "town/spawn.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "entity/action_tree.h"
#include "entity/point_geometry.h"
#include "fixtures/byte_writer.h"
#include "fixtures/process_runner.h"
#include "fixtures/unit_start_writer.h"
#include "gfx/image_vars.h"
#include "gfx/presentation_flags.h"
#include "runtime/random.h"
#include "ships/npc_ships.h"
#include "ships/ship.h"
#include "ships/ship_setup.h"
#include "ships/ship_type_tables.h"
#include "ships/spawn_links.h"
#include "ships/spawn_ship.h"
#include "town/image_vars.h"
#include "town/land_world.h"
#include "town/unit_scene.h"
#include "world/tuning_block.h"

namespace {

class Spawns : public LandWorld {
 protected:
  void SetUp() override {
    LandWorld::SetUp();
    InitializeOriginalGameplayTuningDefaults();
    InitializeOriginalShipTypeTables();
    g_officerPortraitCount = 0;
    sine_.resize(320);
    for (int h = 0; h < 320; ++h) sine_[h] = static_cast<int32_t>(std::lround(32768 * std::sin(h * M_PI / 128)));
    savedSine_ = g_sinCosineTable;
    g_sinCosineTable = sine_.data();
    dir_ = MakeTempDirectory();
  }
  void TearDown() override {
    g_sinCosineTable = savedSine_;
    LandWorld::TearDown();
  }
  std::string Put(const std::string& name, const std::vector<uint8_t>& bytes) {
    ByteWriter writer;
    writer.Bytes(bytes.data(), bytes.size());
    EXPECT_TRUE(writer.WriteFile(dir_ + "/" + name));
    return dir_ + "/" + name;
  }
  static const OriginalEntityActionNode* Current(const OriginalEntity* entity) {
    return static_cast<const OriginalEntityActionNode*>(entity->actionRoot.current);
  }
  static bool Holds(const OriginalEntity* entity, void* callback) {
    std::vector<const OriginalEntityActionNode*> stack = {&entity->actionRoot};
    while (!stack.empty()) {
      const OriginalEntityActionNode* node = stack.back();
      stack.pop_back();
      if (node != &entity->actionRoot && node->callback == callback) return true;
      auto* first = static_cast<const OriginalEntityActionNode*>(node->firstChild);
      for (auto* child = first; child != nullptr;) {
        stack.push_back(child);
        child = static_cast<const OriginalEntityActionNode*>(child->siblingNext);
        if (child == first) break;
      }
    }
    return false;
  }
  static uint32_t Units() { return g_entityClassSlots[4].count; }
  std::vector<int32_t> sine_;
  int32_t* savedSine_ = nullptr;
  std::string dir_;
};

void* Address(int (*callback)(OriginalEntity*)) { return reinterpret_cast<void*>(callback); }

}  // namespace

TEST_F(Spawns, TheArrivingShipIsDressedInItsDrawOrder) {
  OriginalTownRecord& town = g_townRecords[9];
  town.worldX = 70000, town.worldY = 80000, town.nation = 6, town.governorStanding = 3, town.standingAdjustment = 1;
  const uint32_t seed = 4242;
  // The gold is the first draw after the type roll and the ship's creation.
  OriginalSrand(seed);
  OriginalShip* probe = CreateOriginalShip(RollOriginalWeightedShipClass(kRollArriving), 7);
  uint32_t gold = static_cast<uint32_t>(OriginalRand()) % 1000 + 50;
  ReleaseOriginalEntity(&probe->header);
  OriginalSrand(seed);
  OriginalShip* ship = AssembleOriginalArrivingTownShip(9);
  ASSERT_NE(ship, nullptr);
  EXPECT_EQ(ship->shipGold, gold);
  EXPECT_EQ(ship->header.allegiance, 7);  // a pirate town's ships sail as Local
  EXPECT_EQ(static_cast<int32_t>(ship->header.x), 70000);
  EXPECT_EQ(static_cast<int32_t>(ship->header.y), 80000);
  EXPECT_EQ(ship->header.viewMask, 6u);
  EXPECT_NE(ship->header.flags & 0x1, 0u);
  EXPECT_NE(ship->header.flags & kShipInPort, 0u);
  EXPECT_EQ(ship->header.updateCallback, Address(UpdateOriginalShipVisualState));
  EXPECT_EQ(ship->shipTier, kRollArriving);
  EXPECT_EQ(ship->fleetRole, 4);
  EXPECT_EQ(ship->mastCondition, 255);
  EXPECT_EQ(ship->homeTown, 9);
  EXPECT_EQ(ship->spawnTown, 9);
  EXPECT_EQ(ship->destinationTown, 9);
  EXPECT_EQ(ship->townStanding, 2);
  EXPECT_EQ(ship->townStandingAlt, 2);
  EXPECT_EQ(ship->smallArmsA, ship->marineCount);
  EXPECT_EQ(ship->smallArmsB, 0u);
  const OriginalEntityActionNode* stop = Current(&ship->header);
  ASSERT_NE(stop, nullptr);
  EXPECT_EQ(stop->callback, Address(RunOriginalShipAction004c4c70));
  EXPECT_EQ(stop->value, 22u);
  EXPECT_EQ(AssembleOriginalArrivingTownShip(85), nullptr);
}

TEST_F(Spawns, DepartureGivesEveryShipTheStopThenTheHold) {
  for (int keep : {0, 1}) {
    OriginalShip* leader = CreateOriginalShip(1, 2);
    OriginalShip* a = CreateOriginalShip(2, 2);
    OriginalShip* b = CreateOriginalShip(3, 2);
    AttachOriginalShipToFleet(a, leader);
    AttachOriginalShipToFleet(b, leader);
    ScheduleOriginalFleetDepartureActions(b, keep);  // any ship finds its leader
    for (OriginalShip* ship : {leader, a, b}) {
      ASSERT_NE(Current(&ship->header), nullptr);
      EXPECT_EQ(Current(&ship->header)->callback, Address(RunOriginalShipAction004c4c70)) << keep;
      EXPECT_EQ(Holds(&ship->header, Address(RunOriginalShipAction004c5840)), keep == 0) << keep;
      EXPECT_NE(ship->header.flags & 0x100, 0u);
    }
  }
}

TEST_F(Spawns, StartPositionFilesPlaceUnitsUpToEnd) {
  struct Case {
    const char* what;
    std::vector<UnitStartSpec> units;
    bool end;
    size_t trailing;
    uint32_t expected;
  } cases[] = {
      {"END first", {}, true, 0, 0},
      {"two then END", {{"Pirate", 13, 100, 200}, {"Anne Ship", 16, 300, 400, 25, 0, 5}}, true, 0, 2},
      {"no END, a short tail", {{"Pirate", 13}, {"Gun", 19, 0, 0, 24}}, false, 40, 2},
      {"END inside a longer name", {{"ENDING", 13}, {"END\x01", 13}}, true, 0, 2},
      {"invalid pair", {{"Nobody", 13, 0, 0, 24}}, true, 0, 0},
  };
  for (const Case& c : cases) {
    Reset();
    g_cameraTargetX = g_cameraTargetY = 0;
    g_landPartyDeployed = 1;
    g_presentationFlags = 0;
    std::string path = Put("Unit_Start_Pos_Test1.txt", WriteUnitStartFile(1234, 5678, c.units, c.end, c.trailing));
    EXPECT_EQ(LoadOriginalUnitSaveRecords(path.c_str()), 1) << c.what;
    EXPECT_EQ(g_cameraTargetX, 1234) << c.what;
    EXPECT_EQ(g_cameraTargetY, 5678) << c.what;
    EXPECT_EQ(Units(), c.expected) << c.what;
    EXPECT_EQ(g_landPartyDeployed, 0) << c.what;
    EXPECT_NE(g_presentationFlags & kPresentationBattleRosterChanged, 0u) << c.what;
  }
  // A name of 88 bytes without a terminator is no "END" and reads no further.
  std::vector<uint8_t> file = WriteUnitStartFile(1, 2, {});
  for (size_t i = 8; i < file.size(); ++i) file[i] = 'E';
  Reset();
  EXPECT_EQ(LoadOriginalUnitSaveRecords(Put("long.txt", file).c_str()), 1);
  EXPECT_EQ(Units(), 0u);
  g_presentationFlags = 0;
  EXPECT_EQ(LoadOriginalUnitSaveRecords((dir_ + "/missing.txt").c_str()), 0);
  EXPECT_NE(g_presentationFlags & kPresentationBattleRosterChanged, 0u);
}

TEST_F(Spawns, AnOfficerOfAStartFileTakesTheRecordAsItsProfile) {
  std::string path = Put("Unit_Start_Pos_Test2.txt", WriteUnitStartFile(0, 0, {{"Anne Ship", 16, 300, 400, 25, 0, 5}}));
  ASSERT_EQ(LoadOriginalUnitSaveRecords(path.c_str()), 1);
  auto* unit = static_cast<OriginalUnit*>(g_entityClassSlots[4].head);
  ASSERT_NE(unit, nullptr);
  EXPECT_STREQ(reinterpret_cast<const char*>(unit->unitName), "Anne Ship");
  EXPECT_EQ(unit->unitType, 16);
  EXPECT_EQ(static_cast<int32_t>(unit->header.x), 300);
  EXPECT_EQ(unit->header.allegiance, 5);
}

TEST_F(Spawns, TheMissionPersonTakesTheTypeOfItsClass) {
  struct Case {
    uint8_t unitClass, flags;
    uint8_t type, side;
  } cases[] = {{0, 0, 4, 11}, {30, 0, 4, 11}, {5, 0, 5, 11}, {18, 0, 2, 11}, {22, 0, 2, 12}, {23, 0x2, 2, 11}};
  for (const Case& c : cases) {
    Reset();
    OriginalMissionRecord& mission = og_alias_g_missionEntity;
    mission.active = 1;
    mission.kind = 2;
    mission.blockY[56] = c.unitClass;
    mission.blockY[57] = c.flags;
    mission.blockY[35] = 2;
    std::memcpy(mission.blockY, "Don Esteban", 12);
    int32_t x = 640;
    std::memcpy(mission.blockY + 36, &x, 4);
    SpawnOriginalSceneDescriptorUnit(&mission);
    auto* unit = EntityFromLink<OriginalUnit>(mission.linkedUnit);
    ASSERT_NE(unit, nullptr) << int{c.unitClass};
    EXPECT_EQ(unit->unitType, c.type) << int{c.unitClass};
    EXPECT_EQ(unit->poseKind, c.side) << int{c.unitClass};
    EXPECT_EQ(unit->header.allegiance, 2);
    EXPECT_EQ(static_cast<int32_t>(unit->header.x), 640);
    EXPECT_STREQ(reinterpret_cast<const char*>(unit->unitName), "Don Esteban");
    EXPECT_NE(mission.blockY[57] & 0x4, 0);
  }
  Reset();
  og_alias_g_missionEntity.active = 1;
  og_alias_g_missionEntity.kind = 8;
  SpawnOriginalSceneDescriptorUnit(&og_alias_g_missionEntity);
  EXPECT_EQ(Units(), 0u);
}

TEST_F(Spawns, SettlingThePersonOrTheItem) {
  OriginalShip* flagship = CreateOriginalShip(0, 5);
  SetOriginalPrimaryShip(flagship);
  OriginalMissionRecord& mission = og_alias_g_missionEntity;
  mission.active = 1;
  mission.kind = 4;
  OriginalUnit* person = CreateOriginalUnit(4, 0, 0, 25, 1, 2, "Guest");
  mission.linkedUnit = EntityLink(person);
  ResolveOriginalBattleCrewEntityAttachment(&mission);
  EXPECT_EQ(person->rosterShip, EntityLink(flagship));
  mission.kind = 2;
  OriginalUnit* delivered = CreateOriginalUnit(4, 0, 0, 25, 1, 2, "Courier");
  mission.linkedUnit = EntityLink(delivered);
  ResolveOriginalBattleCrewEntityAttachment(&mission);
  EXPECT_EQ(mission.status, 0x2);
  EXPECT_NE(delivered->header.flags & kEntityReleased, 0u);
  mission.linkedUnit = 0;
  mission.kind = 16;
  OriginalEntity* item = Make(16);
  mission.marker = EntityLink(item);
  ResolveOriginalBattleCrewEntityAttachment(&mission);
  EXPECT_EQ(reinterpret_cast<OriginalClass16Entity*>(item)->carrier, EntityLink(flagship));
}

TEST_F(Spawns, LandCannonFaceTheirEighth) {
  for (uint32_t direction : {0u, 3u, 9u}) {
    OriginalUnit* gun = SpawnOriginalTownObjectUnit(0, 10, 20, direction);
    ASSERT_NE(gun, nullptr);
    EXPECT_EQ(gun->unitType, 19);
    EXPECT_EQ(gun->variant, 24);
    EXPECT_EQ(gun->motionMode, static_cast<uint8_t>(direction * 32));
  }
}

TEST_F(Spawns, CannonballsLandWithinTheirKindsRangeAndTheScatter) {
  struct Case {
    uint32_t kind;
    int32_t aimX, aimY;
    int exact;
    int32_t landsAt;  // distance from the gun
  } cases[] = {
      {4, 0, -100, 0, 1500},  {4, 70, 70, 0, 1500},   {3, 0, 100, 0, 1200},     {9, 100, 0, 0, 300},
      {1, 20000, 0, 0, 9600}, {4, 0, 20000, 0, 9600}, {4, 3000, 4000, 0, 5000}, {4, 60, 80, 1, 100},
  };
  OriginalEntity* gun = Make(4);
  std::set<int32_t> scatterX;
  for (const Case& c : cases) {
    for (uint32_t seed = 1; seed < 40; ++seed) {
      OriginalSrand(seed);
      OriginalUnit* ball =
          ProduceOriginalVariant13Type21Effect(gun, 1000, 1000, 1000 + c.aimX, 1000 + c.aimY, c.kind, c.exact);
      ASSERT_NE(ball, nullptr);
      int32_t tx = ball->destX, ty = ball->destY;
      // Along the ball's own heading (a step off the axes: 65 for +x).
      uint8_t h = static_cast<uint8_t>(CalculateOriginalPointHeading(1000 + c.aimX, 1000 + c.aimY, 1000, 1000));
      double ex = c.exact ? 1000 + c.aimX : 1000 + c.landsAt * std::sin(h * M_PI / 128);
      double ey = c.exact ? 1000 + c.aimY : 1000 - c.landsAt * std::cos(h * M_PI / 128);
      if (c.landsAt == 5000) ex = 1000 + c.aimX, ey = 1000 + c.aimY;  // within range: aimed as given
      EXPECT_LE(std::abs(tx - ex), 128 + 2) << c.kind << " " << c.aimX << "," << c.aimY << " got " << tx << "," << ty;
      EXPECT_LE(std::abs(ty - ey), 128 + 2) << c.kind << " " << c.aimX << "," << c.aimY << " got " << tx << "," << ty;
      scatterX.insert(tx - static_cast<int32_t>(std::lround(ex)));
      EXPECT_EQ(ball->unitType, 21);
      EXPECT_EQ(ball->variant, 19);
      EXPECT_EQ(ball->header.flags, kEntityFullRate);
      EXPECT_EQ(ball->header.viewMask, 4u);
      EXPECT_EQ(ball->projectile, EntityLink(gun));
      EXPECT_EQ(ball->inScene, 1);
      EXPECT_EQ(ball->arriveRadius, 192);
      const OriginalEntityActionNode* flight = Current(&ball->header);
      ASSERT_NE(flight, nullptr);
      EXPECT_EQ(flight->callback, Address(RunOriginalUnitMotionAction));
      EXPECT_TRUE(Holds(&ball->header, Address(CompleteOriginalUnitEffect)));
      ReleaseOriginalEntity(&ball->header);
    }
  }
  // The scatter takes 17 steps of 16 and reaches both ends.
  EXPECT_GE(scatterX.size(), 17u);
  EXPECT_TRUE(scatterX.count(-128) || scatterX.count(-129) || scatterX.count(-127));
}

TEST_F(Spawns, CrewLossesTakeOnePerShipAndPass) {
  struct Case {
    uint32_t category, amount;
    std::vector<uint32_t> before, after;
  } cases[] = {
      {0, 5, {1, 0, 10}, {0, 0, 6}},
      {1, 2, {5, 5, 5}, {4, 4, 5}},
      {2, 30, {2, 0, 3}, {0, 0, 0}},  // more than there are: the passes stop
      {0, 0, {4, 4, 4}, {4, 4, 4}},
  };
  for (const Case& c : cases) {
    Reset();
    std::vector<OriginalShip*> ships;
    for (uint32_t count : c.before) {
      OriginalShip* ship = CreateOriginalShip(0, 5);
      if (c.category == 0) AddOriginalShipQuantity4a0(ship, count);
      if (c.category == 1) AddOriginalShipQuantity498(ship, count);
      if (c.category == 2) AddOriginalShipQuantity49c(ship, count);
      if (!ships.empty()) AttachOriginalShipToFleet(ship, ships[0]);
      ships.push_back(ship);
    }
    SetOriginalPrimaryShip(ships[0]);
    ConsumeOriginalFleetRecruitSupplies(c.amount, c.category);
    for (size_t i = 0; i < ships.size(); ++i) {
      uint32_t left = c.category == 0   ? ships[i]->marineCount
                      : c.category == 1 ? ships[i]->sailorCount
                                        : ships[i]->gunnerCount;
      EXPECT_EQ(left, c.after[i]) << c.category << " ship " << i;
    }
  }
}
