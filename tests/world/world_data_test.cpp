// The officer name tables, the replacement governor and the map-year
// revision data, on files the world-data writer builds in a scratch tree.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <string>
#include <vector>

#include "fixtures/byte_writer.h"
#include "fixtures/process_runner.h"
#include "fixtures/world_data_writer.h"
#include "runtime/arena_child.h"
#include "runtime/path_map.h"
#include "runtime/random.h"
#include "runtime/vector.h"
#include "world/image_vars.h"
#include "world/map_year_data.h"
#include "world/scratch_tree.h"
#include "world/town_records.h"

namespace {

class WorldData : public ScratchDataTree {
 protected:
  void SetUp() override {
    ScratchDataTree::SetUp();
    mkdir("Data/OfficerNames", 0755);
    memset(g_officerFirstNames, 0, sizeof g_officerFirstNames);
    memset(g_officerSurnames, 0, sizeof g_officerSurnames);
  }
};

std::vector<std::vector<int16_t>> Table() {
  std::vector<std::vector<int16_t>> out;
  const OriginalVector& table = og_vector_g_mapYearRevisionRecordsTag;
  for (int32_t i = 0; i < QueryOriginalVectorElementCount(&table); ++i) {
    uint32_t address = *reinterpret_cast<uint32_t*>(uintptr_t{GetOriginalPointerVectorElement(&table, i)});
    auto* entry = reinterpret_cast<OriginalMapYearRevisionRecord*>(uintptr_t{address});
    std::vector<int16_t> row{entry->chunk};
    auto* years = reinterpret_cast<int16_t*>(uintptr_t{entry->yearsBegin});
    for (int32_t y = 0; y < ComputeOriginalInt16SpanElementCount(entry); ++y) row.push_back(years[y]);
    out.push_back(row);
  }
  return out;
}

}  // namespace

TEST_F(WorldData, NameFilesFillTheirColumnsAndLeaveTheRest) {
  strcpy(OriginalOfficerFirstName(3, 2), "Kept");
  PutText("Data/OfficerNames/SPANISH_OfficersFornames.txt", WriteNameFile({"Ana", "Bernat", "Cosme"}, " \t"));
  // One name in another case than the code spells it: the path map finds it.
  PutText("Data/OfficerNames/Dutch_officersSurnames.TXT",
          WriteNameFile({"Abcdefghijklmnopqrstuvwxyz", "Brouwer"}, "\r\n"));
  LoadOriginalOfficerNameTables();
  EXPECT_STREQ(OriginalOfficerFirstName(0, 2), "Ana");
  EXPECT_STREQ(OriginalOfficerFirstName(2, 2), "Cosme");
  EXPECT_STREQ(OriginalOfficerFirstName(3, 2), "Kept") << "a short file leaves the rest of its column";
  EXPECT_STREQ(OriginalOfficerFirstName(0, 1), "") << "a missing file leaves its column";
  EXPECT_STREQ(OriginalOfficerSurname(0, 3), "Abcdefghijklmnopqrs") << "cut to the cell";
  EXPECT_STREQ(OriginalOfficerSurname(1, 3), "Brouwer") << "the rest of a long word is skipped";
}

TEST_F(WorldData, RecentNamesMatchExactly) {
  memset(og_alias_g_governorNameHistory, 0, 4096);
  EXPECT_EQ(HasOriginalRecentNameTableMatch("Ana Vos"), 0);
  EXPECT_EQ(HasOriginalRecentNameTableMatch(""), 1) << "an empty history holds the empty name";
  strcpy(og_alias_g_governorNameHistory + 63 * 64, "Ana Vos");
  EXPECT_EQ(HasOriginalRecentNameTableMatch("Ana Vos"), 1);
  EXPECT_EQ(HasOriginalRecentNameTableMatch("ana vos"), 0);
  memset(og_alias_g_governorNameHistory, 'x', 4096);
  EXPECT_EQ(HasOriginalRecentNameTableMatch(std::string(64, 'x').c_str()), 1) << "compared within the entry";
}

TEST_F(WorldData, ANewGovernorIsHostileForTwoToEightYears) {
  for (uint32_t row = 0; row < kOfficerSurnameRows; ++row) strcpy(OriginalOfficerSurname(row, 0), "Vos");
  for (uint32_t row = 0; row < kOfficerFirstNameRows; ++row) strcpy(OriginalOfficerFirstName(row, 4), "Ib");
  memset(g_townRecords, 0, sizeof g_townRecords);
  g_townRecords[9].nation = 4;
  g_currentDate.year = 1680;
  og_alias_g_currentTownIndex = 9;
  OriginalSrand(7);
  int32_t slot = OriginalTownYearSlot(9, 1680);
  for (int i = 0; i < 200; ++i) {
    g_governorRecords[slot].cooldownDay = 17;
    g_governorRecords[slot].traitFlags = 3;
    uint8_t nation = static_cast<uint8_t>(i % 8);
    EXPECT_EQ(GenerateOriginalRandomPrisonerRecord(9, nation), g_governorRecords);
    const OriginalGovernorYearRecord& record = g_governorRecords[slot];
    EXPECT_STREQ(record.name, "Ib Vos");
    EXPECT_EQ(record.nation, nation);
    EXPECT_GE(static_cast<int8_t>(record.attitude), -9);
    EXPECT_LE(static_cast<int8_t>(record.attitude), -5);
    EXPECT_GE(record.termYears, 2);
    EXPECT_LE(record.termYears, 8);
    EXPECT_LT(record.topicKind, 5);
    EXPECT_EQ(record.topicFlag, nation == 7 ? 1 : 0);
    EXPECT_EQ(record.traitFlags, 0);
    EXPECT_EQ(record.cooldownDay, 17);
  }
  // An unbounded town or nation column writes nothing out of its table.
  g_townRecords[9].nation = 200;
  og_alias_g_currentTownIndex = 300;
  memset(g_governorRecords, 0, sizeof g_governorRecords);
  GenerateOriginalRandomPrisonerRecord(85, 1);
  GenerateOriginalRandomPrisonerRecord(300, 1);
  for (const OriginalGovernorYearRecord& record : g_governorRecords) ASSERT_EQ(record.name[0], 0);
}

TEST_F(WorldData, MapYearsLoadAppendReleaseAndReload) {
  RunInFreshChild([this] {
    PutBytes(kMapYearDataPath, WriteMapYearData({{12, {1650, 1700, 1710}}, {40, {}}, {7, {1666}}}));
    LoadOriginalMapYearRevisionData();
    using Rows = std::vector<std::vector<int16_t>>;
    EXPECT_EQ(Table(), (Rows{{12, 1650, 1700, 1710}, {40}, {7, 1666}}));
    LoadOriginalMapYearRevisionData();
    EXPECT_EQ(Table().size(), 6u) << "loading twice appends";
    ReleaseOriginalMapYearRevisionData();
    EXPECT_TRUE(Table().empty());
    EXPECT_NE(og_vector_g_mapYearRevisionRecordsTag.begin, 0u) << "the storage stays";

    // A negative count reads as 0; a truncated file stops at its end.
    PutBytes(kMapYearDataPath, WriteMapYearData({{5, {}, -3}, {6, {1691}}}));
    LoadOriginalMapYearRevisionData();
    EXPECT_EQ(Table(), (Rows{{5}, {6, 1691}}));
    ReleaseOriginalMapYearRevisionData();
    std::vector<uint8_t> bytes = WriteMapYearData({{8, {1650, 1660, 1670}}});
    bytes.resize(bytes.size() - 1);
    PutBytes(kMapYearDataPath, bytes);
    LoadOriginalMapYearRevisionData();
    EXPECT_EQ(Table(), (Rows{{8, 1650, 1660}}));
    ReleaseOriginalMapYearRevisionData();
    PutBytes(kMapYearDataPath, WriteMapYearData({{3, {1700}}}, -1));
    LoadOriginalMapYearRevisionData();
    EXPECT_TRUE(Table().empty()) << "a negative entry count reads as 0";
    remove(kMapYearDataPath);
    LoadOriginalMapYearRevisionData();
    EXPECT_TRUE(Table().empty());
  });
}

// A null destination counts the values without writing; a real one is
// written and ends after the last value.
TEST(MapYearRanges, NullDestinationAdvancesWithoutWriting) {
  const uint16_t source[3] = {1650, 1700, 1710};
  const int16_t year = 1666;
  for (uint32_t count : {0u, 1u, 2u, 3u}) {
    EXPECT_EQ(reinterpret_cast<uintptr_t>(CopyOriginalUint16Range(source, source + count, nullptr)), count * 2u);
    EXPECT_EQ(reinterpret_cast<uintptr_t>(FillOriginalInt16RangeFromScalar(nullptr, count, &year)), count * 2u);
  }
  uint16_t out[4] = {0, 0, 0, 0xbeef};
  EXPECT_EQ(CopyOriginalUint16Range(source, source + 3, out), out + 3);
  EXPECT_EQ(out[2], 1710);
  EXPECT_EQ(FillOriginalInt16RangeFromScalar(out, 2, &year), out + 2);
  EXPECT_EQ(out[1], 1666);
  EXPECT_EQ(out[2], 1710);
  EXPECT_EQ(out[3], 0xbeef);
}
