#include "runtime/file_streams.h"

#include <cstring>

#include "file_tree_fixture.h"

namespace {

class StreamTree : public FileTree {
 protected:
  void SetUp() override {
    FileTree::SetUp();
    Make("data");
    Make("data/econ");
    Make("data/Temp");
    Put("data/econ/x.txt", "prices\r\nrum 12\r\n");
  }
};

std::string ReadAll(File32Shell* shell) {
  std::string text;
  char buffer[7];  // small, so reads cross line ends
  while (size_t n = OriginalFread(buffer, 1, sizeof buffer, shell)) text.append(buffer, n);
  return text;
}

}  // namespace

TEST_F(StreamTree, MixedCasePathsOpenTheExistingFiles) {
  File32Shell* shell = OriginalFopen("DATA\\Econ\\x.TXT", "rb");
  ASSERT_NE(shell, nullptr);
  EXPECT_EQ(LastTrace(), "fopen DATA\\Econ\\x.TXT rb ok");
  EXPECT_EQ(ReadAll(shell), "prices\r\nrum 12\r\n");
  EXPECT_EQ(OriginalFclose(shell), 0);

  // "data/temp" and "Data/Temp" are one directory, and a new file made
  // through either spelling lands in it.
  shell = OriginalFopen("Data\\TEMP\\New.dat", "wb");
  ASSERT_NE(shell, nullptr);
  EXPECT_EQ(OriginalFwrite("abc", 1, 3, shell), 3u);
  EXPECT_EQ(OriginalFclose(shell), 0);
  EXPECT_EQ(Get("data/Temp/New.dat"), "abc");
  EXPECT_FALSE(Exists("Data"));
  shell = OriginalOpenFile("data/temp/new.DAT", "rb");
  ASSERT_NE(shell, nullptr);
  EXPECT_EQ(ReadAll(shell), "abc");
  EXPECT_EQ(OriginalCloseFile(shell), 0);
}

TEST_F(StreamTree, MissingFileGivesNullAndTheFailLine) {
  EXPECT_EQ(OriginalFopen("data/econ/none.txt", "rb"), nullptr);
  EXPECT_EQ(LastTrace(), "fopen data/econ/none.txt rb fail");
  EXPECT_EQ(OriginalFopen("data/econ/x.txt", "q"), nullptr);
  EXPECT_EQ(OriginalFclose(nullptr), -1);
}

TEST_F(StreamTree, ShellFlagsFollowTheStream) {
  File32Shell* shell = OriginalFopen("data/out.bin", "wb");
  ASSERT_NE(shell, nullptr);
  EXPECT_EQ(shell->flags, kStreamWrite);
  EXPECT_LT(reinterpret_cast<uintptr_t>(shell), uintptr_t{1} << 32);
  EXPECT_EQ(OriginalFileno(shell), shell->descriptor);
  EXPECT_GE(shell->descriptor, 3);
  OriginalFclose(shell);

  shell = OriginalFopen("data/econ/x.txt", "rb");
  ASSERT_NE(shell, nullptr);
  EXPECT_EQ(shell->flags, kStreamRead);
  char buffer[64];
  EXPECT_EQ(OriginalReadFile(buffer, 1, 6, shell), 6u);
  EXPECT_EQ(shell->flags, kStreamRead);
  EXPECT_EQ(OriginalFread(buffer, 1, sizeof buffer, shell), 10u);
  EXPECT_EQ(shell->flags, kStreamRead | kStreamAtEnd);
  OriginalFclose(shell);
}

TEST_F(StreamTree, TextModeFoldsLineEndsAndStopsAtCtrlZ) {
  Put("data/crlf.txt", "one\r\ntwo\rthree\r\n\r\n4 5\r\n\x1atrailing");
  File32Shell* shell = OriginalFopen("data/crlf.txt", "r");
  ASSERT_NE(shell, nullptr);
  EXPECT_EQ(ReadAll(shell), "one\ntwo\rthree\n\n4 5\n");
  EXPECT_EQ(shell->flags, kStreamRead | kStreamAtEnd);
  OriginalFclose(shell);

  shell = OriginalFopen("data/econ/x.txt", "rt");
  char word[16] = {};
  int price = 0;
  EXPECT_EQ(OriginalFscanf(shell, "%15s %*s %d", word, &price), 2);
  EXPECT_STREQ(word, "prices");
  EXPECT_EQ(price, 12);
  OriginalFclose(shell);

  shell = OriginalFopen("data/written.txt", "w");
  OriginalFwrite("a\nb\n", 1, 4, shell);
  OriginalFclose(shell);
  EXPECT_EQ(Get("data/written.txt"), "a\r\nb\r\n");
}

TEST_F(StreamTree, AnAmbiguousNameResolvesAlikeAndIsLoggedOnce) {
  Make("Gfx");
  Put("Gfx/Both.spb", "upper");
  Put("Gfx/both.SPB", "lower");
  PathMapReset();
  std::string first;
  for (int i = 0; i < 3; ++i) {
    File32Shell* shell = OriginalFopen("gfx\\BOTH.spb", "rb");
    ASSERT_NE(shell, nullptr);
    std::string text = ReadAll(shell);
    OriginalFclose(shell);
    if (i == 0) first = text;
    EXPECT_EQ(text, first);
  }
  EXPECT_EQ(CountLogLines("matches 2 entries"), 1);
}
