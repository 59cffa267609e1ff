#include "runtime/file_entries.h"

#include <sys/stat.h>

#include <cstring>

#include "file_tree_fixture.h"
#include "runtime/file_descriptors.h"
#include "runtime/file_handles.h"
#include "runtime/file_mmio.h"
#include "runtime/file_streams.h"
#include "runtime/file_fault.h"
#include "runtime/file_image_ranges.h"
#include "runtime/image.h"

namespace {

class DescriptorTree : public FileTree {
 protected:
  void SetUp() override {
    FileTree::SetUp();
    Make("data");
    Make("data/econ");
    Put("data/econ/x.txt", "ab\r\ncd");
  }

  // The whole file read count bytes at a time.
  std::string ReadInSteps(int descriptor, uint32_t step) {
    std::string text;
    char buffer[64];
    while (int n = OriginalRead(descriptor, buffer, step)) {
      if (n < 0) return "<error>";
      text.append(buffer, static_cast<size_t>(n));
    }
    return text;
  }
};

}  // namespace

TEST_F(DescriptorTree, OpenMapsThePathAndTracesTheOutcome) {
  int descriptor = OriginalOpen("DATA\\Econ\\X.TXT", kOpenBinary);
  ASSERT_GE(descriptor, 0);
  EXPECT_EQ(LastTrace(), "open DATA\\Econ\\X.TXT 0x8000 ok");
  EXPECT_EQ(OriginalFileLength(descriptor), 6);
  EXPECT_EQ(ReadInSteps(descriptor, 64), "ab\r\ncd");
  EXPECT_EQ(OriginalFunction004f664c(descriptor), 6);
  EXPECT_EQ(OriginalSeek(descriptor, -2, 2), 4);
  EXPECT_EQ(OriginalClose(descriptor), 0);

  EXPECT_EQ(OriginalOpen("data/econ/missing.bin", kOpenBinary), -1);
  EXPECT_EQ(LastTrace(), "open data/econ/missing.bin 0x8000 fail");
  EXPECT_EQ(OriginalClose(-1), -1);

  descriptor = OriginalOpen("Data/ECON/new.bin", kOpenWriteOnly | kOpenCreate | kOpenBinary, kPermissionWrite);
  ASSERT_GE(descriptor, 0);
  EXPECT_EQ(OriginalWrite(descriptor, "xyz", 3), 3);
  EXPECT_EQ(OriginalClose(descriptor), 0);
  EXPECT_EQ(Get("data/econ/new.bin"), "xyz");
}

TEST_F(DescriptorTree, TextModeReadsAtEveryBufferBoundary) {
  struct Case {
    const char* bytes;
    const char* text;
  } cases[] = {
      {"ab\r\ncd", "ab\ncd"},
      {"a\rb\r", "a\rb\r"},  // a CR without LF is kept, also at the end
      {"\r\r\n\n", "\r\n\n"},
      {"ok\r\n\x1a\r\nafter", "ok\n"},  // Ctrl-Z ends the file for every later read
  };
  for (const Case& c : cases) {
    Put("data/t.txt", c.bytes);
    for (uint32_t step : {1u, 2u, 3u, 64u}) {
      int descriptor = OriginalOpen("data/t.txt", kOpenReadOnly);
      ASSERT_GE(descriptor, 0);
      EXPECT_EQ(ReadInSteps(descriptor, step), c.text) << c.bytes << " in steps of " << step;
      OriginalClose(descriptor);
    }
    int binary = OriginalOpen("data/t.txt", kOpenBinary);
    EXPECT_EQ(ReadInSteps(binary, 64), c.bytes);
    OriginalClose(binary);
  }
}

TEST_F(DescriptorTree, TextModeWritesCrLf) {
  int descriptor = OriginalOpen("data/w.txt", kOpenWriteOnly | kOpenCreate | kOpenTruncate, kPermissionWrite);
  ASSERT_GE(descriptor, 0);
  EXPECT_EQ(OriginalWrite(descriptor, "l1\nl2\n", 6), 6);
  OriginalClose(descriptor);
  EXPECT_EQ(Get("data/w.txt"), "l1\r\nl2\r\n");
}

TEST_F(DescriptorTree, ACreatedFileHasTheOwnerOnlyModeAsked) {
  struct Case {
    int permission;
    mode_t mode;
  } cases[] = {{kPermissionRead | kPermissionWrite, 0600}, {kPermissionWrite, 0600}, {kPermissionRead, 0400}, {0, 0400}};
  mode_t savedMask = umask(022);
  for (const Case& c : cases) {
    unlink("data/made.bin");
    int descriptor = OriginalOpen("data/made.bin", kOpenWriteOnly | kOpenCreate | kOpenBinary, c.permission);
    ASSERT_GE(descriptor, 0) << c.permission;
    OriginalClose(descriptor);
    struct stat info;
    ASSERT_EQ(stat("data/made.bin", &info), 0);
    EXPECT_EQ(info.st_mode & 0777, c.mode) << std::hex << c.permission;
  }
  umask(savedMask);
}

TEST_F(DescriptorTree, UnlinkAndMakeDirectoryUseTheExistingSpelling) {
  EXPECT_EQ(OriginalMakeDirectory("DATA\\Saves"), 0);
  EXPECT_EQ(LastTrace(), "mkdir DATA\\Saves ok");
  EXPECT_TRUE(Exists("data/Saves"));
  EXPECT_EQ(OriginalMakeDirectory("data/saves"), -1);
  EXPECT_EQ(LastTrace(), "mkdir data/saves fail");
  EXPECT_EQ(OriginalUnlink("Data\\Econ\\X.txt"), 0);
  EXPECT_EQ(LastTrace(), "unlink Data\\Econ\\X.txt ok");
  EXPECT_FALSE(Exists("data/econ/x.txt"));
  EXPECT_EQ(OriginalUnlink("Data\\Econ\\X.txt"), -1);
  EXPECT_EQ(LastTrace(), "unlink Data\\Econ\\X.txt fail");
}

TEST(ImageRangeChunk, InnerBoundariesFallOnAlignedAddresses) {
  struct Case {
    uint32_t start;
    uint32_t length;
    std::vector<uint32_t> chunks;
  } cases[] = {
      {0x5f8f42, 40000, {16382, 16384, 7234}},
      {0x5f8f40, 32768, {16384, 16384}},
      {0x5f8f41, 100, {100}},
      {0x5f8f40, 0, {}},
  };
  for (const Case& c : cases) {
    std::vector<uint32_t> chunks;
    for (uint32_t done = 0; done < c.length; done += chunks.back())
      chunks.push_back(OriginalImageRangeChunk(c.start, done, c.length));
    EXPECT_EQ(chunks, c.chunks) << std::hex << c.start << " " << std::dec << c.length;
  }
}


// A data file that is not a regular file: every entry that opens for reading
// answers at once with a failure, and the log names the file once however
// often it is opened.
TEST_F(DescriptorTree, ReadsRefuseFilesThatAreNotRegularWithOneLine) {
  ForgetFileFaultsForTest();
  ASSERT_EQ(mkfifo("data/palette.dat", 0644), 0);
  Make("data/routes");
  struct Case {
    const char* path;
    const char* kind;
  };
  for (const Case& c : {Case{"data/palette.dat", "a FIFO"}, Case{"Data/Routes", "a directory"}}) {
    SCOPED_TRACE(c.path);
    for (int round = 0; round < 2; ++round) {
      EXPECT_EQ(OriginalOpen(c.path, kOpenBinary), -1);
      EXPECT_EQ(OriginalFopen(c.path, "rb"), nullptr);
      EXPECT_EQ(SystemCreateFileA(c.path, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr),
                INVALID_HANDLE_VALUE);
      MMIOINFO info{};
      EXPECT_EQ(SystemMmioOpenA(c.path, &info, 0), nullptr);
    }
    EXPECT_EQ(CountLogLines(std::string("refused: it is ") + c.kind + ", not a regular file"), 1);
  }
  EXPECT_EQ(CountLogLines("palette.dat refused"), 1);
  EXPECT_EQ(CountLogLines("routes refused"), 1);

  int regular = OriginalOpen("data/econ/x.txt", kOpenBinary);
  EXPECT_GE(regular, 0);
  OriginalClose(regular);
  EXPECT_EQ(CountLogLines("refused"), 2);
}
