// The text tables of the economy, the officer names, the NPC ship tables,
// the relations, the known towns, the provision rates, the script fleets and
// the map years on their damaged forms: each is still read as the game reads it,
// and named once in the log however often it is read again; a whole file
// is not named.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <functional>
#include <string>
#include <vector>

#include "fixtures/damaged_files.h"
#include "fixtures/econ_table_writer.h"
#include "fixtures/script_fleets_writer.h"
#include "fixtures/world_data_writer.h"
#include "platform/test_log.h"
#include "runtime/file_fault.h"
#include "world/economy_tables.h"
#include "world/map_year_data.h"
#include "world/npc_ship_tables.h"
#include "world/officer_names.h"
#include "world/scratch_tree.h"
#include "world/script_fleets.h"
#include "world/town_records.h"
#include "world/world_economy.h"

namespace {

class DamagedTables : public ScratchDataTree {
 protected:
  void SetUp() override {
    ScratchDataTree::SetUp();
    mkdir("Data/OfficerNames", 0755);
    mkdir("Data/Econ/NPCTables", 0755);
    mkdir("Data/ScriptFleets", 0755);
  }
};

std::string PerTown(size_t numbers) {
  std::vector<TextRow> rows;
  for (long long town = 0; town < kTownCount; ++town) rows.push_back(NumberRow(std::vector<long long>(numbers, town + 1)));
  return WriteTextTable(rows);
}

std::string Words(uint32_t count) {
  std::vector<std::string> words;
  for (uint32_t i = 0; i < count; ++i) words.push_back("Name" + std::to_string(i));
  return WriteNameFile(words);
}

std::string OutcomeTable(size_t outcomes) {
  std::vector<TextRow> rows = {NumberRow(std::vector<long long>(outcomes, 2))};
  for (uint32_t type = 0; type < kNpcShipTypes; ++type)
    rows.push_back(LabelledRow("Type" + std::to_string(type), std::vector<long long>(outcomes, 10)));
  return WriteTextTable(rows);
}

std::string Rows(size_t rows, size_t numbers, const std::string& header = "", bool labelled = true) {
  std::vector<TextRow> lines;
  for (size_t row = 0; row < rows; ++row) {
    std::vector<long long> values(numbers, 3);
    lines.push_back(labelled ? LabelledRow("Row" + std::to_string(row), values) : NumberRow(values));
  }
  return WriteTextTable(lines, header);
}

std::string Text(const std::vector<uint8_t>& bytes) { return {bytes.begin(), bytes.end()}; }

}  // namespace

TEST_F(DamagedTables, EachDamagedTableIsNamedOnceAndAWholeOneNever) {
  struct Family {
    std::string path;
    std::string good;
    std::function<void()> read;
    size_t countOffset = SIZE_MAX;  // a binary file's count; text files lose their last byte harmlessly
    bool binary = false;
  } families[] = {
      {kTownPositionFilePath, PerTown(5), [] { LoadOriginalWorldRecordTable(kTownPositionFilePath); }},
      {kMapIconFilePath, WriteTextTable({NumberRow(std::vector<long long>(kMapIconYears * kTownCount, 1))}),
       [] { LoadOriginalConfigByteBlock(kMapIconFilePath); }},
      {kOrientationFilePath, PerTown(1 + kOrientationYears), [] { LoadOriginalOrientationTable(kOrientationFilePath); }},
      {kBeachPositionFilePath, PerTown(3), [] { LoadOriginalBeachCoordinateTable(kBeachPositionFilePath); }},
      {kTownIconPositionFilePath, PerTown(4), [] { LoadOriginalConfigVectorTable(kTownIconPositionFilePath); }},
      {"Data/OfficerNames/ENGLISH_OfficersFornames.txt", Words(kOfficerFirstNameRows),
       [] { LoadOriginalOfficerNameTables(); }},
      {"Data/Econ/NPCTables/TypeCargo_Cannons.txt", OutcomeTable(4),
       [] { LoadOriginalCargoCannonCountTable("Data/Econ/NPCTables/TypeCargo_Cannons.txt"); }},
      {"Data/Econ/NPCTables/Type1.txt", Rows(3, 2), [] { LoadOriginalShipTypeStatRow("Data/Econ/NPCTables/Type1.txt", 0); }},
      {"Data/Econ/NPCTables/ShipGen.txt", Rows(kScheduleRecords, 7, "low high fleets", false),
       [] { LoadOriginalShipGenerationTable("Data/Econ/NPCTables/ShipGen.txt"); }},
      {kRelationFilePath, WriteTextTable({NumberRow(std::vector<long long>(10, 1)), NumberRow(std::vector<long long>(10, 2))}),
       [] { InitializeOriginalEconomyRelationTable(kRelationFilePath, kFirstOrientationYear + 1); }},
      // With no start year set every line of the file is a start line.
      {kPortInfoFilePath, "2 1 2\n3 4 5 6\n", [] { ProcessOriginalTownPortInfoQueue(); }},
      {kProvisionRatesPath, Rows(4, 1, "ration rate"), [] { LoadOriginalProvisionRateTable(kProvisionRatesPath); }},
      {kScriptFleetsPath,
       WriteScriptFleets({{{{"Gull", 3, 2}, {"Tern", 2, 1}}, {}}, {{{"Heron", 4, 3}, {"Crane", 1, 1}}, {}}}),
       [] {
         LoadOriginalSiteNameRecords(kScriptFleetsPath);
         ReleaseOriginalSiteNameRecords();
       }},
      {kMapYearDataPath, Text(WriteMapYearData({{3, {1640, 1660}}, {5, {1650, 1670}}})),
       [] {
         LoadOriginalMapYearRevisionData();
         ReleaseOriginalMapYearRevisionData();
       },
       0, true},
  };
  for (const Family& family : families) {
    SCOPED_TRACE(family.path);
    std::vector<uint8_t> good(family.good.begin(), family.good.end());
    std::vector<DamagedFile> forms = DamagedForms(good, family.countOffset);
    // A text file cut by its last byte loses only its line end.
    if (!family.binary) forms.erase(forms.begin() + 2);
    forms.push_back({"whole", good});
    for (const DamagedFile& damaged : forms) {
      SCOPED_TRACE(damaged.form);
      TestLog log;
      ForgetFileFaultsForTest();
      ScratchDirectory::PutBytes(family.path, damaged.bytes);
      for (int round = 0; round < 2; ++round) family.read();
      long named = 0;
      for (const std::string& line : log.Lines()) named += line.find(family.path + " ") != std::string::npos;
      EXPECT_EQ(named, damaged.form == "whole" ? 0 : 1);
    }
  }
}
