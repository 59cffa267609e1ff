// The towns' damage files: the scene's buildings written, one building's
// value read back, the monthly repair with its spawn lock, the deletion,
// and the indices that have no file.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>
#include <string>

#include "fixtures/byte_writer.h"
#include "fixtures/scratch_tree.h"
#include "fixtures/wind_supply_writer.h"
#include "runtime/random.h"
#include "town/image_vars.h"
#include "world/building_kinds.h"
#include "world/image_vars.h"
#include "world/world_fixture.h"

namespace {

constexpr int32_t kTown = 7;
// Barn; kinds 20 (Shipwright) and 0 take damage in the kind table, 31 (Trees) does not.
constexpr int32_t kRepairable = 0;

class Damage : public TownWorld {
 protected:
  void SetUp() override {
    TownWorld::SetUp();
    og_alias_g_currentTownIndex = kTown;
    OriginalSrand(5);
  }
  static std::string Path(int32_t town) { return "Data/Temp/" + std::to_string(town) + ".nrh"; }
  static void Put(int32_t town, const std::vector<uint8_t>& bytes) {
    ByteWriter writer;
    writer.Bytes(bytes.data(), bytes.size());
    ASSERT_TRUE(writer.WriteFile(Path(town)));
  }
  static bool Exists(int32_t town) { return access(Path(town).c_str(), F_OK) == 0; }
  static OriginalBuilding* Building(int32_t x, int32_t kind, uint16_t damage, int16_t limit) {
    auto* building = reinterpret_cast<OriginalBuilding*>(Make(6));
    building->header.x = static_cast<uint32_t>(x);
    building->header.y = 500;
    building->kind = kind;
    building->damage = damage;
    building->damageLimit = limit;
    return building;
  }
  ScratchTree tree_{"Data", "Data/Temp"};
};

}  // namespace

TEST_F(Damage, TheSceneWritesItsRepairableDamagedBuildings) {
  Building(100, kRepairable, 50, 100);
  Building(200, kRepairable, 49, 100);
  Building(300, kRepairable, 0, 100);
  Building(400, 31, 80, 100);
  Building(500, kBuildingKindSpawnLocking, 60, 100);
  Building(600, 188, 80, 100);  // no row in the kind table: not destructible
  Building(700, 255, 80, 100);
  SaveOriginalTownUnitManifest(og_alias_g_currentTownIndex);
  EXPECT_EQ(g_townRecords[kTown].damageRecordCount, 3u);
  EXPECT_EQ(g_townRecords[kTown].shipSpawnLocked, 1u);
  struct Case {
    int16_t value;
    int32_t x, kind;
  } cases[] = {{1050, 100, kRepairable},
               {49, 200, kRepairable},
               {0, 300, kRepairable},
               {0, 400, 31},
               {1060, 500, kBuildingKindSpawnLocking},
               {0, 100, 31},
               {0, 600, 188},
               {0, 700, 255}};
  for (const Case& c : cases) EXPECT_EQ(QueryOriginalTownObjectStoredValue(og_alias_g_currentTownIndex, c.x, 500, c.kind), c.value) << c.x;
}

TEST_F(Damage, ARecordWithXZeroEndsTheReading) {
  Put(kTown, WriteTownDamageFile({{5, 5, 1, 7}, {0, 5, 1, 8}, {9, 9, 1, 9}}));
  EXPECT_EQ(QueryOriginalTownObjectStoredValue(og_alias_g_currentTownIndex, 0, 5, 1), 8);
  EXPECT_EQ(QueryOriginalTownObjectStoredValue(og_alias_g_currentTownIndex, 9, 9, 1), 0);
  Put(kTown, WriteTownDamageFile({{5, 5, 1, 7}}, false));
  EXPECT_EQ(QueryOriginalTownObjectStoredValue(og_alias_g_currentTownIndex, 5, 5, 1), 7) << "a file without its end is read to the end";
}

TEST_F(Damage, TheMonthlyRepairIsPopulationOver15OverTheRecords) {
  g_townRecords[kTown].population = 300;
  g_townRecords[kTown].damageRecordCount = 4;
  g_townRecords[kTown].shipSpawnLocked = 1;
  Put(kTown, WriteTownDamageFile({{1, 1, kRepairable, 5},
                                  {2, 1, kRepairable, 7},
                                  {3, 1, kBuildingKindSpawnLocking, 6},
                                  {4, 1, kRepairable, 40, 1}}));
  SyncOriginalTownTempRecordFile();
  EXPECT_EQ(g_townRecords[kTown].damageRecordCount, 2u);
  EXPECT_EQ(g_townRecords[kTown].shipSpawnLocked, 0u) << "the last kind-20 record was repaired";
  EXPECT_EQ(QueryOriginalTownObjectStoredValue(og_alias_g_currentTownIndex, 1, 1, kRepairable), 0);
  EXPECT_EQ(QueryOriginalTownObjectStoredValue(og_alias_g_currentTownIndex, 2, 1, kRepairable), 1);
  EXPECT_EQ(QueryOriginalTownObjectStoredValue(og_alias_g_currentTownIndex, 4, 1, kRepairable), 1034);

  SyncOriginalTownTempRecordFile();  // 300 / 15 / 2 + 1 = 11
  EXPECT_EQ(g_townRecords[kTown].damageRecordCount, 1u);
  SyncOriginalTownTempRecordFile();
  SyncOriginalTownTempRecordFile();
  EXPECT_EQ(g_townRecords[kTown].damageRecordCount, 0u);
  EXPECT_FALSE(Exists(kTown));
}

TEST_F(Damage, ATownWithoutPeopleKeepsItsRecords) {
  g_townRecords[kTown].damageRecordCount = 1;
  g_townRecords[kTown].shipSpawnLocked = 1;
  Put(kTown, WriteTownDamageFile({{1, 1, kBuildingKindSpawnLocking, 3, 1}}));
  SyncOriginalTownTempRecordFile();
  EXPECT_EQ(g_townRecords[kTown].damageRecordCount, 1u);
  EXPECT_EQ(g_townRecords[kTown].shipSpawnLocked, 1u);
  EXPECT_EQ(QueryOriginalTownObjectStoredValue(og_alias_g_currentTownIndex, 1, 1, kBuildingKindSpawnLocking), 1003);
}

TEST_F(Damage, OnlyTowns0To79HaveFilesAndTheMenuDeletesThem) {
  for (int16_t town : {-1, 80, 85, 200}) {
    og_alias_g_currentTownIndex = town;
    Building(100, kRepairable, 50, 100);
    SaveOriginalTownUnitManifest(og_alias_g_currentTownIndex);
    EXPECT_EQ(QueryOriginalTownObjectStoredValue(og_alias_g_currentTownIndex, 100, 500, kRepairable), 0) << town;
  }
  char path[32];
  EXPECT_EQ(FormatOriginalTownDamagePath(-1, path, sizeof path), 0);
  EXPECT_EQ(FormatOriginalTownDamagePath(80, path, sizeof path), 0);
  for (int32_t town : {0, 40, 79}) Put(town, WriteTownDamageFile({{1, 1, 1, 1}}));
  DeleteOriginalEndGameTempFiles();
  for (int32_t town : {0, 40, 79}) EXPECT_FALSE(Exists(town)) << town;
}
