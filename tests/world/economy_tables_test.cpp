// The fixed economy tables from their files, each written by the text-table
// or binary writer into a scratch tree.
#include <cstring>

#include "runtime/arena.h"
#include "runtime/image_vars.h"
#include "world/economy_tables.h"
#include "world/image_vars.h"
#include "world/scratch_tree.h"
#include "world/town_records.h"

namespace {

class EconomyTables : public ScratchDataTree {
 protected:
  void SetUp() override {
    ScratchDataTree::SetUp();
    memset(g_townRecords, 0, sizeof g_townRecords);
    ReleaseOriginalMapViewResourceSlots();
    ReleaseOriginalBeachSites();
  }
  void TearDown() override {
    ReleaseOriginalMapViewResourceSlots();
    ReleaseOriginalBeachSites();
    ScratchDataTree::TearDown();
  }
  static uint8_t Relation(uint32_t a, uint32_t b) { return g_diplomacyRelations[a * 8 + b]; }
  static uint8_t Prior(uint32_t a, uint32_t b) { return g_diplomacyPriorLevels[a * 8 + b]; }
  static void SetStartYear(uint16_t year) { memcpy(g_startupDefaults, &year, sizeof year); }
  static std::vector<uint32_t> KnownTowns() {
    std::vector<uint32_t> known;
    for (uint32_t town = 0; town < kTownCount; ++town)
      if (g_townRecords[town].townFlags & 1) known.push_back(town);
    return known;
  }
  // Towns 0-84, each "town count" and the slots given for town 0.
  static std::string Docking(const std::string& town0) {
    std::string text = town0 + "\n";
    for (int town = 1; town < 85; ++town) text += std::to_string(town) + " 0\n";
    return text;
  }
};

TEST_F(EconomyTables, RelationsComeFromTheYearsLineOverTheDefaults) {
  PutTable(kRelationFilePath, {NumberRow({1, 1, 1, 1, 1, 1, 1, 1, 1, 1}),
                               NumberRow({2, 3, 4, 0, 1, 2, 3, 4, 0, 1}),
                               NumberRow({9, 9, 9, 9, 9, 9, 9, 9, 9, 9})});
  ASSERT_EQ(InitializeOriginalEconomyRelationTable(kRelationFilePath, 1624), 1);
  EXPECT_EQ(Relation(0, 1), 1);
  EXPECT_EQ(Prior(0, 1), 4);  // 1624 sets both matrices to the defaults first
  ASSERT_EQ(InitializeOriginalEconomyRelationTable(kRelationFilePath, 1625), 1);
  const uint8_t pairs[10][3] = {{0, 1, 2}, {0, 2, 3}, {0, 3, 4}, {0, 4, 0}, {1, 2, 1},
                                {1, 3, 2}, {1, 4, 3}, {2, 3, 4}, {2, 4, 0}, {3, 4, 1}};
  for (const auto& pair : pairs) {
    SCOPED_TRACE(pair[0] * 10 + pair[1]);
    EXPECT_EQ(Relation(pair[0], pair[1]), pair[2]);
    EXPECT_EQ(Relation(pair[1], pair[0]), pair[2]);
    EXPECT_EQ(Prior(pair[0], pair[1]), 1);
  }
  for (uint32_t nation = 0; nation < 5; ++nation) EXPECT_EQ(Relation(nation, nation), 5);
  EXPECT_EQ(Relation(5, 5), 4);
  EXPECT_EQ(Relation(6, 2), 4);
  EXPECT_EQ(Relation(7, 0), 3);
  EXPECT_EQ(Relation(7, 7), 3);

  unlink(kRelationFilePath);
  EXPECT_EQ(InitializeOriginalEconomyRelationTable(kRelationFilePath, 1626), 0);
  EXPECT_EQ(Relation(0, 1), 4);
  EXPECT_EQ(Relation(0, 0), 4);
  EXPECT_EQ(Relation(3, 7), 3);
  EXPECT_EQ(Prior(0, 1), 2);
}

TEST_F(EconomyTables, KnownTownsTakeEveryPthLineOfPortInfo) {
  std::vector<TextRow> rows;
  for (long long line = 0; line < 10; ++line) rows.push_back(NumberRow({1, line}));
  rows[4] = NumberRow({3, 4, 85, -1});  // numbers outside 0-84 are skipped
  PutTable(kPortInfoFilePath, rows);
  g_currentDate.year = 1630;
  g_townRecords[6].commodityOrder[0] = 3;
  g_townRecords[6].commodityOrder[13] = 9;
  g_townRecords[6].nation = 2;
  strcpy(g_governorRecords[OriginalTownYearSlot(6, 1630)].name, "Governor Of Six With A Long Name Past 32");
  struct Case {
    uint16_t startYear;
    std::vector<uint32_t> known;
  };
  const Case cases[] = {{1625, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}}, {1630, {1, 2, 3, 4, 5, 6, 7, 8, 9}}, {1640, {3, 6, 9}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.startYear);
    for (auto& town : g_townRecords) town.townFlags = 0;
    SetStartYear(c.startYear);
    EXPECT_NE(ProcessOriginalTownPortInfoQueue(), 0);
    EXPECT_EQ(KnownTowns(), c.known);
  }
  const OriginalTownRecord& six = g_townRecords[6];
  EXPECT_EQ(six.knownExport, 3);
  EXPECT_EQ(six.knownImport, 9);
  EXPECT_EQ(six.knownNation, 2);
  EXPECT_EQ(six.knownSizeTier, static_cast<uint8_t>(kNoTownTier));
  EXPECT_STREQ(six.knownGovernorName, "Governor Of Six With A Long Name");
  unlink(kPortInfoFilePath);
  EXPECT_EQ(ProcessOriginalTownPortInfoQueue(), 0);
}

TEST_F(EconomyTables, DockingSlotsTakeNodeHeadingTimes32AndDirection) {
  PutText(kDockingNodeFilePath, Docking("0 2 120 3 1 130 0 0"));
  ASSERT_EQ(LoadOriginalTownDockingNodeTable(kDockingNodeFilePath), 1);
  uint32_t count = 0;
  OriginalShipArrivalSlot* slots = FindOriginalTownArrivalSlots(0, &count);
  ASSERT_EQ(count, 2u);
  ASSERT_NE(slots, nullptr);
  EXPECT_EQ(slots[0].node, 120);
  EXPECT_EQ(slots[0].heading, 96);
  EXPECT_EQ(slots[0].direction, 1);
  EXPECT_EQ(slots[1].node, 130);
  EXPECT_EQ(slots[1].heading, 0);
  EXPECT_EQ(slots[1].direction, 0);
  EXPECT_EQ(slots[1].town, 0);
  EXPECT_EQ(slots[1].occupied, 0u);
  FindOriginalTownArrivalSlots(84, &count);
  EXPECT_EQ(count, 0u);
  PutText(kDockingNodeFilePath, Docking("0 1 7 9 2"));
  ASSERT_EQ(LoadOriginalTownDockingNodeTable(kDockingNodeFilePath), 1);
  EXPECT_EQ(FindOriginalTownArrivalSlots(0, &count)->heading, static_cast<uint8_t>(9 * 32));
}

TEST_F(EconomyTables, DockingCountsTheFileDoesNotHoldKeepTheSlots) {
  PutText(kDockingNodeFilePath, Docking("0 1 50 2 3"));
  ASSERT_EQ(LoadOriginalTownDockingNodeTable(kDockingNodeFilePath), 1);
  const char* bad[] = {"0 -1", "0 2147483647 1 1 1", "0 3 1 1 1 2 2 2", "0 1 x 1 1"};
  for (const char* town0 : bad) {
    SCOPED_TRACE(town0);
    PutText(kDockingNodeFilePath, Docking(town0));
    EXPECT_EQ(LoadOriginalTownDockingNodeTable(kDockingNodeFilePath), 0);
    uint32_t count = 0;
    OriginalShipArrivalSlot* slots = FindOriginalTownArrivalSlots(0, &count);
    ASSERT_EQ(count, 1u);
    EXPECT_EQ(slots[0].node, 50);
  }
  PutText(kDockingNodeFilePath, "0 0\n1 0\n");  // the file ends before town 2
  EXPECT_EQ(LoadOriginalTownDockingNodeTable(kDockingNodeFilePath), 0);
  EXPECT_EQ(LoadOriginalTownDockingNodeTable("Data/Econ/None.txt"), 0);
}

TEST_F(EconomyTables, BeachSitesTakeTheSailingPositionOfTheirNumber) {
  PutBytes(kBeachSiteFilePath, WriteBeachSites({{10, 20, 7}, {30, 40, 8}, {50, 60, 7}}));
  PutTable(kSailingBeachFilePath, {NumberRow({7, 700, 701}), NumberRow({9, 900, 901})});
  EXPECT_EQ(LoadOriginalBeachCoordinateData(), 1);
  ASSERT_EQ(g_beachSiteCount, 3u);
  const OriginalBeachSite* sites = g_beachSiteTable;
  EXPECT_EQ(sites[0].x, 10);
  EXPECT_EQ(sites[0].y, 20);
  EXPECT_EQ(sites[0].number, 7);
  EXPECT_EQ(sites[0].sailingX, 700);
  EXPECT_EQ(sites[2].sailingY, 701);
  EXPECT_EQ(sites[1].sailingX, 0);
  EXPECT_EQ(sites[1].x, 30);

  // A count the file does not hold leaves the sites as they were.
  const int32_t counts[] = {-1, 4, 0x7fffffff};
  for (int32_t count : counts) {
    SCOPED_TRACE(count);
    PutBytes(kBeachSiteFilePath, WriteBeachSites({{1, 1, 1}, {2, 2, 2}, {3, 3, 3}}, count));
    EXPECT_EQ(LoadOriginalBeachCoordinateData(), 1);
    ASSERT_EQ(g_beachSiteCount, 3u);
    EXPECT_EQ(g_beachSiteTable[1].x, 30);
  }
  PutBytes(kBeachSiteFilePath, {1, 0});
  LoadOriginalBeachCoordinateData();
  EXPECT_EQ(g_beachSiteCount, 3u);
}

TEST_F(EconomyTables, TownPositionsBeachesIconsAndOrientation) {
  g_townRecords[1].worldX = 55;
  PutTable(kTownPositionFilePath, {NumberRow({0, 100, 200, 1, 3}), NumberRow({1, 111, 222, 0, 4}),
                                   NumberRow({2, 300, 400, 1, 261})});
  EXPECT_EQ(LoadOriginalWorldRecordTable(kTownPositionFilePath), 1);
  EXPECT_EQ(g_townRecords[0].worldY, 200);
  EXPECT_EQ(g_townRecords[0].pictureIndex, 3);
  EXPECT_EQ(g_townRecords[1].worldX, 55);
  EXPECT_EQ(g_townRecords[1].pictureIndex, 0);
  EXPECT_EQ(g_townRecords[2].pictureIndex, 5);  // low 8 bits
  EXPECT_EQ(g_townRecords[3].worldX, 0);

  // Kept: a short beach file repeats its last line for the towns after it.
  PutTable(kBeachPositionFilePath, {NumberRow({0, 5, 6}), NumberRow({1, 7, 8})});
  EXPECT_EQ(LoadOriginalBeachCoordinateTable(kBeachPositionFilePath), 1);
  EXPECT_EQ(g_townRecords[0].beachX, 5);
  EXPECT_EQ(g_townRecords[1].beachY, 8);
  EXPECT_EQ(g_townRecords[84].beachX, 7);
  EXPECT_EQ(g_townRecords[84].beachY, 8);

  PutTable(kTownIconPositionFilePath, {NumberRow({0, 4000000000LL, 2, 3}), NumberRow({1, 4, 5, 6})});
  EXPECT_EQ(LoadOriginalConfigVectorTable(kTownIconPositionFilePath), 1);
  EXPECT_EQ(g_townIconPositionsX[0].x, 4000000000u);
  EXPECT_EQ(g_townIconPositionsX[1].extra, 6u);

  std::vector<long long> icons(8500, 2);
  icons[0] = 258;
  icons[8499] = 7;
  PutTable(kMapIconFilePath, {NumberRow(icons)});
  EXPECT_EQ(LoadOriginalConfigByteBlock(kMapIconFilePath), 1);
  EXPECT_EQ(g_worldMapIconTable[0], 2);
  EXPECT_EQ(g_worldMapIconTable[8499], 7);

  std::vector<long long> row(102, 1);
  row[0] = 0;
  row[101] = 3;
  memset(g_townOrientationTable, 9, sizeof g_townOrientationTable);
  PutTable(kOrientationFilePath, {NumberRow(row)});
  EXPECT_EQ(LoadOriginalOrientationTable(kOrientationFilePath), 1);
  EXPECT_EQ(g_townOrientationTable[0], 1);
  EXPECT_EQ(g_townOrientationTable[100], 3);
  EXPECT_EQ(g_townOrientationTable[101], 9);  // the second row keeps its values

  EXPECT_EQ(LoadOriginalWorldRecordTable("Data/Econ/None.txt"), 0);
  EXPECT_EQ(LoadOriginalConfigByteBlock("Data/Econ/None.txt"), 0);
  EXPECT_EQ(LoadOriginalOrientationTable("Data/Econ/None.txt"), 0);
}

TEST_F(EconomyTables, TroopFilesNeedTheirMagicAndACountTheyHold) {
  struct Case {
    std::vector<uint8_t> file;
    int32_t result, count;
  };
  const Case cases[] = {
      {WriteTroopFile(2), 1, 2},
      {WriteTroopFile(0), 1, 0},
      {WriteTroopFile(2, "TF02"), 0, -5},
      {WriteTroopFile(2, "TF03", 3), 0, -5},
      {WriteTroopFile(2, "TF03", -1), 0, -5},
      {WriteTroopFile(0, "TF0"), 0, -5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(&c - cases);
    PutBytes("Data/troops.dat", c.file);
    OriginalTownSceneRecordHolder holder = {-5, nullptr};
    EXPECT_EQ(LoadOriginalTownSceneObjectRecords("Data/troops.dat", &holder), c.result);
    EXPECT_EQ(holder.count, c.count);
    if (c.count > 0) {
      EXPECT_EQ(holder.records[0], 1);
      EXPECT_EQ(holder.records[112], 2);
      EXPECT_EQ(holder.records[223], 2);
    }
    if (holder.records != nullptr) OriginalFree(holder.records);
  }
}

}  // namespace
