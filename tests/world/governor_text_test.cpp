// The governor text tables, read from files the governor writer builds in
// a scratch tree.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstring>
#include <string>
#include <vector>

#include "fixtures/governor_files.h"
#include "world/image_vars.h"
#include "world/scratch_tree.h"

namespace {

class GovernorText : public ScratchDataTree {
 protected:
  void SetUp() override {
    ScratchDataTree::SetUp();
    mkdir("Data/GovernorText", 0755);
    for (const GovernorTextFile& f : kGovernorTextFiles) memset(f.table, 0, size_t{f.slots} * f.slotBytes);
  }
  static const char* Slot(const char* table, uint32_t i, uint32_t bytes = kGovernorLineBytes) {
    return table + size_t{i} * bytes;
  }
  static std::vector<std::string> Slots(const char* table, uint32_t count) {
    std::vector<std::string> out;
    for (uint32_t i = 0; i < count; ++i) out.push_back(Slot(table, i));
    return out;
  }
};

TEST_F(GovernorText, LinesFillTheSlotsByTheCountAndTheFile) {
  struct Row {
    const char* what;
    std::string file;
    std::vector<std::string> expected;
  };
  const Row rows[] = {
      {"count 0", WriteGovernorTextFile(0, {"a", "b"}), {"", "", "", "", "", ""}},
      {"8 in six slots",
       WriteGovernorTextFile(8, {"1", "2", "3", "4", "5", "6", "7", "8"}),
       {"1", "2", "3", "4", "5", "6"}},
      {"blank line", WriteGovernorTextFile(3, {"first", "", "third"}), {"first", "", "third", "", "", ""}},
      {"CR LF", WriteGovernorTextFile(3, {"a b", "c", "d."}, "\r\n"), {"a b", "c", "d.", "", "", ""}},
      {"4 of 6", WriteGovernorTextFile(6, {"w", "x", "y", "z"}), {"w", "x", "y", "z", "", ""}},
      {"last line open", WriteGovernorTextFile(2, {"one", "two"}, "\n", true), {"one", "two", "", "", "", ""}},
      {"count unreadable", "many\nlines\n", {"", "", "", "", "", ""}},
  };
  for (const Row& row : rows) {
    memset(g_governorGreetLines, 0, sizeof g_governorGreetLines);
    PutText("Data/GovernorText/Greets.txt", row.file);
    LoadOriginalGovernorText();
    EXPECT_EQ(Slots(g_governorGreetLines, kGovernorGreetSlots), row.expected) << row.what;
  }
}

TEST_F(GovernorText, LongReplyLineIsCutAndTheNextLandsInItsSlot) {
  std::vector<std::string> lines(13);
  for (size_t i = 0; i < lines.size(); ++i) lines[i] = "reply " + std::to_string(i);
  lines[4] = std::string(1100, 'r');
  PutText("Data/GovernorText/reply.txt", WriteGovernorTextFile(13, lines));
  LoadOriginalGovernorText();
  EXPECT_EQ(std::string(OriginalGovernorReplyText(4)), std::string(1023, 'r'));
  EXPECT_STREQ(OriginalGovernorReplyText(5), "reply 5");
  EXPECT_STREQ(OriginalGovernorReplyText(12), "reply 12");
  EXPECT_STREQ(OriginalGovernorReplyText(13), "");
}

TEST_F(GovernorText, TitlesAreEmptyWithoutTheirFileAndReadWithIt) {
  LoadOriginalGovernorText();
  for (uint32_t office = 0; office < kGovernorTitleCount; ++office) EXPECT_STREQ(OriginalGovernorTitleText(office), "");
  PutText("Data/GovernorText/TITLES.TXT", WriteGovernorTextFile(20, std::vector<std::string>(20, "Lord Warden")));
  LoadOriginalGovernorText();
  EXPECT_STREQ(OriginalGovernorTitleText(19), "Lord Warden");
  EXPECT_STREQ(OriginalGovernorTitleText(20), "");
}

// The leader reactions are spelt with a lower-case folder; the tree has one.
TEST_F(GovernorText, EveryFileIsFoundWhateverTheCaseOfItsFolder) {
  for (const GovernorTextFile& f : kGovernorTextFiles) {
    std::string name = strrchr(f.path, '/') + 1;
    PutText("Data/GovernorText/" + name, WriteGovernorTextFile(1, {name}));
  }
  LoadOriginalGovernorText();
  for (const GovernorTextFile& f : kGovernorTextFiles) EXPECT_STREQ(f.table, strrchr(f.path, '/') + 1) << f.path;
}

}  // namespace
