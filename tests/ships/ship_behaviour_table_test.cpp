// The class behaviour table: keywords in index order, the two integers, the
// section words found anywhere, the six rows, the dropped last byte, and
// what the loader does with unknown tokens, long lines and missing files.
#include "ships/ship_behaviour_table.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fixtures/byte_writer.h"
#include "fixtures/scratch_tree.h"
#include "ships/image_vars.h"

namespace {

constexpr const char* kPath = "data/normal.txt";

struct Entry {
  int32_t keyword, first, second;
};
constexpr Entry kEmpty{0, 0, 0};

Entry At(uint32_t section, uint32_t row, uint32_t entry) {
  const int32_t* w = OriginalShipBehaviorEntry(section, row, entry);
  return {w[2], w[1], w[0]};
}

bool TableIsZero() {
  for (int32_t word : g_shipClassBehaviorTable)
    if (word != 0) return false;
  return true;
}

class BehaviourTable : public ::testing::Test {
 protected:
  void Load(const std::string& text) {
    ByteWriter w;
    w.Bytes(text.data(), text.size());
    ASSERT_TRUE(w.WriteFile(kPath));
    EXPECT_EQ(LoadOriginalShipClassBehaviorTable(kPath), 1);
  }
  ScratchTree tree{"data"};
};

}  // namespace

TEST_F(BehaviourTable, EntriesAndRows) {
  struct Case {
    const char* label;
    std::string text;
    uint32_t section, row, entry;
    Entry expected;
  };
  const std::string six = "TRADE\nF5 1 1\nF5 2 2\nF5 3 3\nF5 4 4\nF5 5 5\nF5 6 6\nF5 7 7\n\n";
  const Case cases[] = {
      {"lower case, negative", "trade\nx-ss 3 -4\n\n", 0, 0, 0, {2, 3, -4}},
      {"X-S after X-SS", "TRADE\nX-S 1 2\n\n", 0, 0, 0, {3, 1, 2}},
      {"second entry of a line", "GUARD\nF-OT 1 2, A-X +5 6\n\n", 1, 0, 1, {15, 5, 6}},
      {"a prefix is enough", "GUARD\nA-SSX 1 2\n\n", 1, 0, 0, {14, 1, 2}},
      {"not a number reads 0", "GUARD\nN ZZ 9\n\n", 1, 0, 0, {8, 0, 9}},
      {"the last line with one break is not read", "TRADE\nF5 1 2\n", 0, 0, 0, kEmpty},
      {"blank lines are passed over", "TRADE\n\n  \nF4 1 2\n\n", 0, 0, 0, {5, 1, 2}},
      {"the sixth row", six, 0, 5, 0, {4, 6, 6}},
      {"no seventh row", six, 0, 5, 1, kEmpty},
      {"fewer lines leave the last rows empty", "TRADE\nF5 1 1\nF5 2 2\n\n", 0, 2, 0, kEmpty},
      {"a missing section stays zero", "TRADE\nF5 1 1\n\n", 6, 0, 0, kEmpty},
      {"found inside a longer word", "PIRATEHUNTER\nF3 1 2\n\nPIRATE\nF2 3 4\n\n", 3, 0, 0, {6, 1, 2}},
      {"the longer word's own section", "PIRATEHUNTER\nF3 1 2\n\nPIRATE\nF2 3 4\n\n", 4, 0, 0, {6, 1, 2}},
      {"an unknown token is skipped", "MISSION\nQQ F2 1 2\n\n", 6, 0, 0, {7, 1, 2}},
  };
  for (const Case& c : cases) {
    Load(c.text);
    Entry e = At(c.section, c.row, c.entry);
    EXPECT_EQ(e.keyword, c.expected.keyword) << c.label;
    EXPECT_EQ(e.first, c.expected.first) << c.label;
    EXPECT_EQ(e.second, c.expected.second) << c.label;
  }
}

TEST_F(BehaviourTable, ALineKeepsThirtyTwoEntriesAndTheNextRowStartsOnItsOwnLine) {
  std::string line = "TRADE\n";
  for (int i = 1; i <= 40; ++i) line += "F2 " + std::to_string(i) + " 0 ";
  Load(line + "\nF3 7 8\n\n");
  EXPECT_EQ(At(0, 0, 31).first, 32);
  EXPECT_EQ(At(0, 1, 0).keyword, 6) << "the entries past 32 do not spill into the next row";
  EXPECT_EQ(At(0, 1, 0).first, 7);
}

TEST_F(BehaviourTable, ATableOfAnEarlierFileIsClearedAndAMissingFileLeavesZero) {
  Load("TRADE\nF5 1 1\n\n");
  ASSERT_FALSE(TableIsZero());
  Load("nothing here\n");
  EXPECT_TRUE(TableIsZero());
  Load("TRADE\nF5 1 1\n\n");
  EXPECT_EQ(LoadOriginalShipClassBehaviorTable("data/missing.txt"), 0);
  EXPECT_TRUE(TableIsZero());
  Load("");
  EXPECT_TRUE(TableIsZero());
}
