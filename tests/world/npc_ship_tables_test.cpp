// The NPC ship tables: the five loader patterns on tiny files, the
// scanner's quirks the tables keep, and the rank orders.
#include <unistd.h>

#include "world/npc_tables_fixture.h"

namespace {

std::vector<uint16_t> Row(const uint16_t* table, uint32_t start, uint32_t count) {
  return std::vector<uint16_t>(table + start, table + start + count);
}

using V = std::vector<uint16_t>;

TEST_F(NpcTables, OutcomeTablesReadOutcomesWeightsAndRankEachType) {
  PutTable(Npc("TypeWarship_Cannons.txt"),
           {NumberRow({1, 2, 3, 4, 5, 6, 7, 70000}), LabelledRow("Sloop", {8, 7, 6, 5, 4, 3, 2, 1}),
            LabelledRow("Brig", {0, 0, 10, 15, 35, 20, 15, 5}), LabelledRow("Frigate", {1, 1, 1, 1, 1, 1, 1, 1}),
            LabelledRow("Galleon", {0, 10, 20, 30, 40, 0, 0, 0}), LabelledRow("Pinnace", {65537, 2, 0, 0, 0, 0, 0, 0}),
            LabelledRow("Barque", {0, 0, 50, 50, 0, 0, 0, 0})});
  LoadOriginalWarshipCannonTable(Npc("TypeWarship_Cannons.txt").c_str());
  EXPECT_EQ(Row(g_warshipCannonOutcomes, 0, 8), (V{1, 2, 3, 4, 5, 6, 7, 70000 & 0xffff}));
  EXPECT_EQ(Row(g_warshipCannonThresholds, 8, 8), (V{0, 0, 10, 15, 35, 20, 15, 5}));
  EXPECT_EQ(g_warshipCannonThresholds[32], 1);  // 65537 keeps its low 16 bits
  EXPECT_EQ(Row(g_warshipCannonRankOrder, 0, 8), (V{7, 6, 5, 4, 3, 2, 1, 0}));
  V brig = Row(g_warshipCannonRankOrder, 8, 8);
  for (size_t k = 1; k < brig.size(); ++k)
    EXPECT_LE(g_warshipCannonThresholds[8 + brig[k - 1]], g_warshipCannonThresholds[8 + brig[k]]);
  EXPECT_EQ(Row(g_warshipCannonRankOrder, 38, 2), (V{0, 1}));  // after the six zero weights
}

TEST_F(NpcTables, EqualWeightsKeepTheGameQuicksortOrder) {
  PutTable(Npc("TypeMerchant_Cannons.txt"),
           {NumberRow({6, 12, 18}), LabelledRow("a", {5, 5, 5}), LabelledRow("b", {9, 5, 5}), LabelledRow("c", {1, 2, 3}),
            LabelledRow("d", {3, 2, 1}), LabelledRow("e", {0, 0, 0}), LabelledRow("f", {2, 2, 1})});
  LoadOriginalMerchantCannonRankTable(Npc("TypeMerchant_Cannons.txt").c_str());
  // The selection sort of short ranges moves the first of equal maxima to
  // the end: three equal weights come out 1, 2, 0, not in a stable order.
  EXPECT_EQ(Row(g_merchantCannonRankOrder, 0, 3), (V{1, 2, 0}));
  EXPECT_EQ(Row(g_merchantCannonRankOrder, 3, 3), (V{1, 2, 0}));
  EXPECT_EQ(Row(g_merchantCannonRankOrder, 6, 3), (V{0, 1, 2}));
  EXPECT_EQ(Row(g_merchantCannonRankOrder, 9, 3), (V{2, 1, 0}));
  EXPECT_EQ(Row(g_merchantCannonRankOrder, 12, 3), (V{1, 2, 0}));
  EXPECT_EQ(Row(g_merchantCannonRankOrder, 15, 3), (V{2, 1, 0}));
}

TEST_F(NpcTables, CountTablesAndTheMarineTableOfTwoNumbersPerRow) {
  std::vector<TextRow> rows;
  for (long long type = 0; type < 6; ++type) rows.push_back(LabelledRow("Type" + std::to_string(type), {type, 10 + type}));
  PutTable(Npc("TypeWarship_NumMarines.txt"), rows, "Type Marines Extra");
  ReadOriginalWarshipMarineTable(Npc("TypeWarship_NumMarines.txt").c_str());
  LoadOriginalWarshipMarineCountTable(Npc("TypeWarship_NumMarines.txt").c_str());
  EXPECT_EQ(Row(g_warshipMarineTable, 0, 12), (V{0, 10, 1, 11, 2, 12, 3, 13, 4, 14, 5, 15}));
  // Kept: the third number of each row meets the next label and stores the
  // second again; the last row's third meets the end of the file.
  EXPECT_EQ(Row(g_cargoMarineCounts, 0, 18), (V{0, 10, 10, 1, 11, 11, 2, 12, 12, 3, 13, 13, 4, 14, 14, 5, 15, 15}));

  // Mended: a label longer than its cell is cut and the rest skipped.
  PutTable(Npc("TypeGuard_NumSailors.txt"),
           {LabelledRow(std::string(200, 'x'), {7, 8}), LabelledRow("b", {1, 2}), LabelledRow("c", {1, 2}),
            LabelledRow("d", {1, 2}), LabelledRow("e", {1, 2}), LabelledRow("f", {3, 4})},
           "header line");
  LoadOriginalGuardSailorCountTable(Npc("TypeGuard_NumSailors.txt").c_str());
  EXPECT_EQ(Row(g_guardSailorCounts, 0, 12), (V{7, 8, 1, 2, 1, 2, 1, 2, 1, 2, 3, 4}));
}

TEST_F(NpcTables, TypeMixTablesKeepColumnMaximaAndRankTypesPerColumn) {
  PutTable(Npc("TypeTrade.txt"),
           {LabelledRow("t0", {10, 10, 0}), LabelledRow("t1", {10, 70, 0}), LabelledRow("t2", {5, 60, 40}),
            LabelledRow("t3", {60, 20, 0}), LabelledRow("t4", {5, 0, 30}), LabelledRow("t5", {0, 0, 30})},
           "Type Cargo Merchant Warship");
  LoadOriginalTypeTradeTable(Npc("TypeTrade.txt").c_str());
  EXPECT_EQ(Row(g_shipTypePriceMaxByPort, 0, 3), (V{60, 70, 40}));
  V column0, column2;
  for (uint32_t rank = 0; rank < 6; ++rank) {
    column0.push_back(OriginalShipTypeRankRow(rank)[0]);
    column2.push_back(OriginalShipTypeRankRow(rank)[2]);
  }
  EXPECT_EQ(column0[0], 5);
  EXPECT_EQ(column0[5], 3);
  EXPECT_EQ(column2[5], 2);
  for (uint32_t rank = 1; rank < 6; ++rank) {
    EXPECT_LE(g_shipTypeTradePriceGrid[column0[rank - 1] * 3], g_shipTypeTradePriceGrid[column0[rank] * 3]);
    EXPECT_LE(g_shipTypeTradePriceGrid[column2[rank - 1] * 3 + 2], g_shipTypeTradePriceGrid[column2[rank] * 3 + 2]);
  }
}

TEST_F(NpcTables, BudgetsAndSchedulesKeepTheLowBitsOfTheirFields) {
  PutTable(Npc("Type2.txt"), {LabelledRow("Cargo", {1, 2}), LabelledRow("Merchant", {3, 4}), LabelledRow("War", {261, 6})});
  LoadOriginalShipTypeStatRow(Npc("Type2.txt").c_str(), 1);
  const OriginalShipSpawnBudget& budget = g_shipTypeSpawnBudgets[1];
  EXPECT_EQ(budget.cargoBase, 1);
  EXPECT_EQ(budget.merchantExtra, 4);
  EXPECT_EQ(budget.warshipBase, 5);
  EXPECT_EQ(budget.warshipExtra, 6);
  EXPECT_EQ(g_shipTypeSpawnBudgets[0].cargoBase, 0);
  PutTable(Npc("GuardType4.txt"), {LabelledRow("Guard", {9, 8})});
  ReadOriginalGuardShipTypeStatRow(Npc("GuardType4.txt").c_str(), 3);
  EXPECT_EQ(g_guardShipSpawnBudgets[3].base, 9);
  EXPECT_EQ(g_guardShipSpawnBudgets[3].extra, 8);

  std::vector<TextRow> generation, guard;
  for (long long i = 0; i < 14; ++i) {
    generation.push_back(NumberRow({i * 100, i * 100 + 99, 1, 2, 3, 4, 256 + i}));
    guard.push_back(NumberRow({i * 10, 70000, 1, 2, 3, i}));
  }
  PutTable(Npc("ShipGen.txt"), generation, "Low High F1 F2 F3 F4 F5");
  PutTable(Npc("GuardShipGen.txt"), guard, "Low High G1 G2 G3 G4");
  LoadOriginalShipGenerationTable(Npc("ShipGen.txt").c_str());
  ReadOriginalGuardShipGenerationTable(Npc("GuardShipGen.txt").c_str());
  EXPECT_EQ(g_shipGenerationSchedule[13].lowestPopulation, 1300);
  EXPECT_EQ(g_shipGenerationSchedule[13].highestPopulation, 1399);
  EXPECT_EQ(g_shipGenerationSchedule[13].fleetCounts[4], 13);
  EXPECT_EQ(g_shipGenerationSchedule[2].fleetCounts[1], 2);
  EXPECT_EQ(g_townReinforcementSchedule[5].highestPopulation, 70000 & 0xffff);
  EXPECT_EQ(g_townReinforcementSchedule[5].fleetCounts[3], 5);
}

TEST_F(NpcTables, MissingFilesKeepTheBuiltInsAndTheirZeroRanks) {
  const char* missing = "Data/Econ/NPCTables/None.txt";
  LoadOriginalTypeTradeTable(missing);
  LoadOriginalGuardClassWeightTable(nullptr);
  LoadOriginalWarshipGunnerTable(missing);
  LoadOriginalCargoSailorCountTable(missing);
  LoadOriginalShipTypeStatRow(missing, 0);
  LoadOriginalShipGenerationTable(nullptr);
  EXPECT_EQ(Row(g_shipTypeTradePriceGrid, 6, 3), (V{10, 60, 40}));
  EXPECT_EQ(Row(g_shipTypePriceMaxByPort, 0, 3), (V{0, 0, 0}));
  for (uint32_t rank = 0; rank < 6; ++rank) EXPECT_EQ(Row(OriginalShipTypeRankRow(rank), 0, 3), (V{0, 0, 0}));
  EXPECT_EQ(Row(g_warshipGunnerThresholds, 25, 5), (V{20, 50, 30, 0, 0}));
  EXPECT_EQ(Row(g_warshipGunnerRankIndex, 0, 30), V(30, 0));
  EXPECT_EQ(Row(g_cargoSailorRollCutoffs, 10, 2), (V{60, 40}));
  EXPECT_EQ(Row(g_cargoOfficerSkillHeader, 0, 5), (V{1, 2, 3, 4, 5}));
  EXPECT_EQ(Row(g_guardCannonThresholds, 40, 8), (V{0, 0, 50, 50, 0, 0, 0, 0}));
}

TEST_F(NpcTables, ASecondLoadRebuildsEveryRankAndAMissingFileKeepsTheFirst) {
  auto gunners = [&](long long a, long long b) {
    std::vector<TextRow> rows = {NumberRow({1, 2, 3, 4, 5})};
    for (int type = 0; type < 6; ++type) rows.push_back(LabelledRow("t", {a, b, 30, 0, 0}));
    PutTable(Npc("TypeGuard_NumGunners.txt"), rows);
    LoadOriginalGuardGunnerCountTable(Npc("TypeGuard_NumGunners.txt").c_str());
  };
  gunners(20, 50);
  EXPECT_EQ(Row(g_guardGunnerRankOrder, 27, 3), (V{0, 2, 1}));
  gunners(90, 10);
  EXPECT_EQ(Row(g_guardGunnerRankOrder, 27, 3), (V{1, 2, 0}));
  unlink(Npc("TypeGuard_NumGunners.txt").c_str());
  LoadOriginalGuardGunnerCountTable(Npc("TypeGuard_NumGunners.txt").c_str());
  EXPECT_EQ(Row(g_guardGunnerRankOrder, 27, 3), (V{1, 2, 0}));
  EXPECT_EQ(g_guardGunnerThresholds[0], 90);
}

}  // namespace
