// The letter history: the first record is the head and its own neighbour,
// later ones join before the head, releasing the head moves it on, the
// last release empties the list, and clearing releases everything.
#include "save/letter_history.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <string>
#include <vector>

#include "fixtures/process_runner.h"
#include "save/image_vars.h"

TEST(LetterHistory, AppendsAtTheEndAndReleasesFromTheHead) {
  ClearOriginalLetterHistory();
  OriginalLetterHistoryRecord* first = AppendOriginalLetterHistory(4, 1, 2, 3);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(g_letterHistoryHead, first);
  EXPECT_EQ(first->next, first);
  EXPECT_EQ(first->previous, first);
  EXPECT_EQ(first->town, 4);
  EXPECT_EQ(first->variant, 3);
  OriginalLetterHistoryRecord* second = AppendOriginalLetterHistory(9, 2, 0, 1);
  OriginalLetterHistoryRecord* third = AppendOriginalLetterHistory(12, 0, 5, 0);
  ASSERT_NE(third, nullptr);
  EXPECT_EQ(g_letterRecordCount, 3u);
  EXPECT_EQ(first->next, second);
  EXPECT_EQ(second->next, third);
  EXPECT_EQ(third->next, first);
  EXPECT_EQ(first->previous, third);

  ReleaseOriginalLetterHistoryRecord(first);
  EXPECT_EQ(g_letterHistoryHead, second);
  EXPECT_EQ(third->next, second);
  EXPECT_EQ(g_letterRecordCount, 2u);
  ReleaseOriginalLetterHistoryRecord(nullptr);
  EXPECT_EQ(g_letterRecordCount, 2u);

  ClearOriginalLetterHistory();
  EXPECT_EQ(g_letterHistoryHead, nullptr);
  EXPECT_EQ(g_letterRecordCount, 0u);
}

namespace {

std::string LetterFile() { return testing::TempDir() + "letter_history.bin"; }

}  // namespace

TEST(LetterHistory, WriteAndRestoreKeepTheOrderAndReplaceTheList) {
  struct Case {
    const char* what;
    std::vector<std::array<uint8_t, 4>> letters;
  } cases[] = {
      {"no letters", {}},
      {"three letters", {{4, 1, 2, 3}, {9, 2, 0, 1}, {84, 4, 255, 0}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ClearOriginalLetterHistory();
    for (const auto& l : c.letters) AppendOriginalLetterHistory(l[0], l[1], l[2], l[3]);
    int out = open(LetterFile().c_str(), O_CREAT | O_TRUNC | O_WRONLY, 0600);
    ASSERT_GE(out, 0);
    WriteOriginalLetterHistory(out);
    close(out);

    // The stored form: the count, then four bytes a letter from the head.
    std::vector<uint8_t> expected = {static_cast<uint8_t>(c.letters.size()), 0, 0, 0};
    for (const auto& l : c.letters) expected.insert(expected.end(), l.begin(), l.end());
    std::string bytes = ReadTextFile(LetterFile());
    EXPECT_EQ(std::vector<uint8_t>(bytes.begin(), bytes.end()), expected);

    // A restore replaces whatever list is there.
    ClearOriginalLetterHistory();
    AppendOriginalLetterHistory(70, 7, 7, 7);
    AppendOriginalLetterHistory(71, 7, 7, 7);
    int in = open(LetterFile().c_str(), O_RDONLY);
    ASSERT_GE(in, 0);
    RestoreOriginalLetterHistory(in);
    close(in);
    ASSERT_EQ(g_letterRecordCount, c.letters.size());
    OriginalLetterHistoryRecord* record = g_letterHistoryHead;
    for (const auto& l : c.letters) {
      ASSERT_NE(record, nullptr);
      EXPECT_EQ(record->town, l[0]);
      EXPECT_EQ(record->nation, l[1]);
      EXPECT_EQ(record->responseCode, l[2]);
      EXPECT_EQ(record->variant, l[3]);
      record = record->next;
    }
    if (c.letters.empty()) {
      EXPECT_EQ(g_letterHistoryHead, nullptr);
    } else {
      EXPECT_EQ(record, g_letterHistoryHead) << "the ring closes after the last stored letter";
    }
  }
  ClearOriginalLetterHistory();
}
