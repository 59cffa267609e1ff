// The script fleets file: the empty fleet, a fleet of one, a fleet with
// members, an indented member line (empty name), long names cut to the
// buffer, member lines that stop at the end of the file, the 100-record
// limit, unreadable paths, and the release that empties everything.
#include "world/script_fleets.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "fixtures/script_fleets_writer.h"
#include "runtime/arena.h"
#include "runtime/vector.h"
#include "world/image_vars.h"
#include "world/scratch_tree.h"

namespace {

class ScriptFleets : public ScratchDataTree {
 protected:
  void SetUp() override {
    ScratchDataTree::SetUp();
    ReleaseOriginalSiteNameRecords();
  }
  void TearDown() override {
    ReleaseOriginalSiteNameRecords();
    ScratchDataTree::TearDown();
  }
  static int Load(const std::string& text) {
    PutText("fleets.txt", text);
    return LoadOriginalSiteNameRecords("fleets.txt");
  }
  static uint32_t Count() {
    return static_cast<uint32_t>(QueryOriginalVectorElementCount(&og_vector_g_siteNameRecordsTag));
  }
  static std::string Name(const OriginalSiteNameRecord* record) {
    return record->name == 0 ? "<none>" : reinterpret_cast<const char*>(static_cast<uintptr_t>(record->name));
  }
  static uint32_t MemberCount(const OriginalSiteNameRecord* record) {
    return static_cast<uint32_t>(QueryOriginalVectorElementCount(&record->members));
  }
  static const OriginalSiteNameRecord* Member(const OriginalSiteNameRecord* record, uint32_t index) {
    uint32_t slot = GetOriginalPointerVectorElement(&record->members, index);
    return reinterpret_cast<const OriginalSiteNameRecord*>(
        static_cast<uintptr_t>(*reinterpret_cast<const uint32_t*>(static_cast<uintptr_t>(slot))));
  }
};

}  // namespace

TEST_F(ScriptFleets, EmptyFleetsFleetsOfOneAndFleetsWithMembers) {
  ScriptFleet empty{{}, {}};
  ScriptFleet single{{{"Lone Gull", 4, 9}}, {}};
  ScriptFleet group{{{"Black Gull", 3, 2}, {"Tern", 1, 1}, {"Skua", 7, 256}}, {}};
  ASSERT_EQ(Load(WriteScriptFleets({empty, single, group})), 1);
  ASSERT_EQ(Count(), 3u);

  const OriginalSiteNameRecord* none = OriginalSiteNameRecordAt(0);
  EXPECT_EQ(none->name, 0u);
  EXPECT_EQ(none->firstValue, 255);
  EXPECT_EQ(none->secondValue, 255);
  EXPECT_EQ(MemberCount(none), 0u);

  const OriginalSiteNameRecord* one = OriginalSiteNameRecordAt(1);
  EXPECT_EQ(Name(one), "Lone Gull");
  EXPECT_EQ(one->firstValue, 4);
  EXPECT_EQ(one->secondValue, 8) << "stored minus 1";
  EXPECT_EQ(MemberCount(one), 0u);

  const OriginalSiteNameRecord* fleet = OriginalSiteNameRecordAt(2);
  EXPECT_EQ(Name(fleet), "Black Gull");
  ASSERT_EQ(MemberCount(fleet), 2u);
  EXPECT_EQ(Name(Member(fleet, 0)), "Tern");
  EXPECT_EQ(Member(fleet, 0)->secondValue, 0);
  EXPECT_EQ(Name(Member(fleet, 1)), "Skua");
  EXPECT_EQ(Member(fleet, 1)->firstValue, 7);
  EXPECT_EQ(Member(fleet, 1)->secondValue, 255) << "256 - 1 as a byte";
  EXPECT_EQ(MemberCount(Member(fleet, 0)), 0u);

  ReleaseOriginalSiteNameRecords();
  EXPECT_EQ(Count(), 0u);
  EXPECT_EQ(OriginalSiteNameRecordAt(0), nullptr);
}

TEST_F(ScriptFleets, IndentedMembersLongNamesAndTheEndOfTheFile) {
  ScriptFleet indented{{{"Heron", 1, 1}, {"Egret", 2, 2, true}}, {}};
  ASSERT_EQ(Load(WriteScriptFleets({indented})), 1);
  ASSERT_EQ(Count(), 1u);
  ASSERT_EQ(MemberCount(OriginalSiteNameRecordAt(0)), 1u);
  EXPECT_EQ(Name(Member(OriginalSiteNameRecordAt(0), 0)), "") << "the quote ends the name at once";
  ReleaseOriginalSiteNameRecords();

  std::string longName(80, 'x');
  ScriptFleet cut{{{longName, 1, 1}}, {}};
  ASSERT_EQ(Load(WriteScriptFleets({cut})), 1);
  EXPECT_EQ(Name(OriginalSiteNameRecordAt(0)), longName.substr(0, kScriptFleetNameLimit));
  EXPECT_EQ(OriginalSiteNameRecordAt(0)->firstValue, 1) << "the rest of the name was read past";
  ReleaseOriginalSiteNameRecords();

  // A count of 5 with two members written: no empty members after the end.
  ScriptFleet shortFleet{{{"Kite", 1, 1}, {"Rook", 1, 1}, {"Crow", 1, 1}}, 5};
  ASSERT_EQ(Load(WriteScriptFleets({shortFleet}, false)), 1);
  ASSERT_EQ(Count(), 1u);
  EXPECT_EQ(MemberCount(OriginalSiteNameRecordAt(0)), 2u);
  ReleaseOriginalSiteNameRecords();

  // A name whose closing quote never comes ends with the file.
  ASSERT_EQ(Load("1 \"Open ended"), 1);
  ASSERT_EQ(Count(), 1u);
  EXPECT_EQ(Name(OriginalSiteNameRecordAt(0)), "Open ended");
}

TEST_F(ScriptFleets, AtMostOneHundredRecordsAndUnreadablePaths) {
  std::vector<ScriptFleet> many(130, ScriptFleet{{{"Gannet", 1, 1}}, {}});
  ASSERT_EQ(Load(WriteScriptFleets(many)), 1);
  EXPECT_EQ(Count(), kScriptFleetLimit);
  ReleaseOriginalSiteNameRecords();
  EXPECT_EQ(LoadOriginalSiteNameRecords(nullptr), 0);
  EXPECT_EQ(LoadOriginalSiteNameRecords("no/such/file.txt"), 0);
  EXPECT_EQ(Count(), 0u);
  ASSERT_EQ(Load(""), 1);
  EXPECT_EQ(Count(), 0u);
}

// A ship script record's block and step lists are freed (the sanitizer
// build sees a double or a wrong free); a record without lists frees only
// its block.
TEST(ShipScriptRecord, ReleasesItsBlockAndEveryList) {
  auto words = [](uint8_t* record, uint32_t offset, uint32_t value) { memcpy(record + offset, &value, 4); };
  auto address = [](void* p) { return static_cast<uint32_t>(reinterpret_cast<uintptr_t>(p)); };
  auto* record = static_cast<uint8_t*>(OriginalOperatorNew(120));
  ASSERT_NE(record, nullptr);
  memset(record, 0, 120);
  words(record, 72, address(OriginalOperatorNew(8)));
  int16_t count = 2;
  memcpy(record + 68, &count, 2);
  auto* array = static_cast<uint32_t*>(OriginalOperatorNew(4 + 3 * sizeof(OriginalVector)));
  ASSERT_NE(array, nullptr);
  array[0] = 3;
  auto* lists = reinterpret_cast<OriginalVector*>(array + 1);
  memset(lists, 0, 3 * sizeof(OriginalVector));
  for (uint32_t i : {0u, 1u})
    for (int n = 0; n < 2; ++n) {
      uint32_t block = address(OriginalOperatorNew(16));
      InsertOriginalPointerVectorElement(&lists[i], lists[i].end, &block);
    }
  words(record, 112, address(lists));
  ReleaseOriginalShipScriptRecordLists(record);
  OriginalOperatorDelete(record);

  auto* bare = static_cast<uint8_t*>(OriginalOperatorNew(120));
  memset(bare, 0, 120);
  words(bare, 72, address(OriginalOperatorNew(8)));
  ReleaseOriginalShipScriptRecordLists(bare);
  OriginalOperatorDelete(bare);
}
