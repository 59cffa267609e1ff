// The user's name as the game takes it: cut to its field, bytes outside
// printable ASCII replaced, an empty name a failure.
#include <gtest/gtest.h>

#include <string>

#include "os/user_name.h"

TEST(UserName, CutAndCleaned) {
  struct Row {
    const char* expected;
    int found;
    std::string name;
    size_t size;
  } rows[] = {{"alice", 1, "alice", 64},
              {"ab_c_", 1, "ab\x01" "c\xe9", 64},
              {"abc", 1, "abcdef", 4},
              {"", 0, "", 64},
              {"", 0, "x", 1}};
  for (const Row& row : rows) {
    char buffer[64] = "junk";
    EXPECT_EQ(OsCopyUserName(row.name.c_str(), buffer, row.size), row.found) << row.name;
    EXPECT_STREQ(buffer, row.expected) << row.name;
  }
  std::string longName(100, 'n');
  char buffer[64];
  EXPECT_EQ(OsCopyUserName(longName.c_str(), buffer, sizeof buffer), 1);
  EXPECT_EQ(std::string(buffer), std::string(63, 'n'));
  EXPECT_EQ(OsCopyUserName(nullptr, buffer, sizeof buffer), 0);
}

TEST(UserName, TheProcessHasOne) {
  char buffer[64];
  ASSERT_EQ(OsGetUserName(buffer, sizeof buffer), 1);
  for (const char* p = buffer; *p != 0; ++p) EXPECT_TRUE(*p >= 0x20 && *p < 0x7f);
}
