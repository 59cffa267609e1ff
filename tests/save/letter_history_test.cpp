// The letter history: the first record is the head and its own neighbour,
// later ones join before the head, releasing the head moves it on, the
// last release empties the list, and clearing releases everything.
#include "save/letter_history.h"

#include <gtest/gtest.h>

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
