#include "runtime/format_entries.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "fixtures/process_runner.h"
#include "runtime/log.h"

TEST(OriginalSprintf, FormatsTheDialectAndReadsArgumentsBeforeWriting) {
  char buffer[64] = "tail";
  EXPECT_EQ(OriginalSprintf(buffer, "head-%s-%ld", buffer, int32_t{-5}), 12);
  EXPECT_STREQ(buffer, "head-tail--5");
  EXPECT_EQ(OriginalSprintf004f47a0(buffer, "%5.1f|%I64x", 2.25, 0xabcull), 9);
  EXPECT_STREQ(buffer, "  2.3|abc");
  EXPECT_EQ(OriginalFormatString(buffer, "%e", 100.0), 13);
  EXPECT_STREQ(buffer, "1.000000e+002");
  EXPECT_EQ(FormatOriginalPath(buffer, "%s/%s.dat", "data", "ships"), 14);
  EXPECT_STREQ(buffer, "data/ships.dat");
}

TEST(OriginalSprintf, ResultBeyondTheLimitIsCutAndLoggedOnce) {
  char savedPath[kLogPathSize];
  strcpy(savedPath, g_logPath);
  std::string path = MakeTempDirectory() + "/cut.log";
  strcpy(g_logPath, path.c_str());
  std::vector<char> buffer(kOriginalSprintfLimit + 64, '#');
  EXPECT_EQ(OriginalSprintf(buffer.data(), "%*d", kOriginalSprintfLimit + 10, 1), kOriginalSprintfLimit - 1);
  EXPECT_EQ(strlen(buffer.data()), static_cast<size_t>(kOriginalSprintfLimit - 1));
  EXPECT_EQ(buffer[kOriginalSprintfLimit], '#');
  OriginalSprintf(buffer.data(), "%*d", kOriginalSprintfLimit, 2);
  strcpy(g_logPath, savedPath);
  std::vector<std::string> lines = ReadLines(path);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0], "sprintf: a result of 16394 bytes was cut to 16383 (format \"%*d\")");
}
