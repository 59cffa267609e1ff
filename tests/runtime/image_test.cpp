// The image runtime on a small hand-made image: validation, lookups,
// canonical words, range transfer with pointer slots, the data watch.
#include "runtime/image.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "fixtures/process_runner.h"
#include "runtime/log.h"

namespace {

struct Record {
  uint8_t data[8];
  void* pointer;
};

// Image layout: a row below the data image, then 0x4ff000 fill (16),
// word (4), bytes (12), pointer (slot, 4), record (8 bytes + slot), tail.
uint8_t belowRow[8];
uint8_t fill[16];
uint32_t word;
// Padded so that no other variable begins one past its 12 bytes.
struct alignas(32) Padded {
  uint8_t bytes[12];
} padded;
uint8_t* const bytes = padded.bytes;
void* pointer;
Record record;
uint32_t tail[4];
uint32_t narrowSlot;
void TestFunction() {}

const OriginalGlobalEntry kRows[] = {
    {reinterpret_cast<uintptr_t>(belowRow), 8, 0x401100, "belowRow"},
    {reinterpret_cast<uintptr_t>(fill), 16, 0x4ff000, "fill"},
    {reinterpret_cast<uintptr_t>(&word), 4, 0x4ff010, "word"},
    {reinterpret_cast<uintptr_t>(bytes), 12, 0x4ff014, "bytes"},
    {reinterpret_cast<uintptr_t>(&pointer), 8, 0x4ff020, "pointer"},
    {reinterpret_cast<uintptr_t>(&record), 16, 0x4ff024, "record"},
    {reinterpret_cast<uintptr_t>(tail), 16, 0x4ff030, "tail"},
};
const OriginalLayoutRow kMap[] = {
    {0x4ff020, 4, reinterpret_cast<uintptr_t>(&pointer), 1, 0},
    {0x4ff024, 8, reinterpret_cast<uintptr_t>(record.data), 0, 0},
    {0x4ff02c, 4, reinterpret_cast<uintptr_t>(&record.pointer), 1, 0},
};
// The second entry is a clean-up entry: no slot, a function as target.
const OriginalNarrowPointer kNarrow[] = {{reinterpret_cast<uintptr_t>(&narrowSlot), reinterpret_cast<uintptr_t>(bytes)},
                                         {0, reinterpret_cast<uintptr_t>(&TestFunction)}};
const OriginalCodeSymbol kCode[] = {{reinterpret_cast<uintptr_t>(&TestFunction), 0x401020, 0, "TestFunction"}};
const OriginalFunctionRange kFunctions[] = {{0x401000, 0x401010, "first"}, {0x401020, 0x401030, "TestFunction"}};

OriginalImageTables SmallTables(const OriginalGlobalEntry* rows = kRows, uint32_t count = 7) {
  return {rows, count, kMap, 3, kNarrow, 2, kCode, 1, kFunctions, 2, nullptr, 0};
}

class SmallImage : public ::testing::Test {
 protected:
  void SetUp() override {
    GlobalsImageReset();
    unsetenv("SALTMARROW_DATA_WATCH");
    word = 0;
    std::memset(bytes, 0, 12);
    pointer = nullptr;
    std::memset(&record, 0, sizeof record);
    std::memset(tail, 0, sizeof tail);
  }
  void TearDown() override {
    GlobalsImageReset();
    unsetenv("SALTMARROW_DATA_WATCH");
  }
  void Initialize() {
    char message[256] = "";
    ASSERT_EQ(GlobalsImageInitializeFrom(tables_, message, sizeof message), 1) << message;
  }
  OriginalImageTables tables_ = SmallTables();
};

uint64_t Native(const void* address) { return reinterpret_cast<uintptr_t>(address); }

}  // namespace

TEST(GlobalsValidation, EachBrokenTableIsRefusedWithItsMessage) {
  int a = 0, b = 0;
  struct Case {
    std::vector<OriginalGlobalEntry> rows;
    std::string message;
  } cases[] = {
      {{{Native(&a), 4, 0x4ff000, "a"}, {0, 4, 0x4ff004, "b"}},
       "globals table: b (original 0x004ff004) has no runtime address"},
      {{{Native(&a), 4, 0x4ff010, "a"}}, "globals table: the data image starts at 0x004ff010, not 0x004ff000"},
      {{{Native(&a), 4, 0x4ff000, "a"}, {Native(&b), 4, 0x4ff010, "b"}, {Native(&b), 4, 0x4ff008, "c"}},
       "globals table: c (original 0x004ff008) comes after 0x004ff010: the table is not sorted by original address"},
      {{{Native(&a), 4, 0x401000, "a"}, {Native(&b), 4, 0x715f84, "b"}},
       "globals table: no variable lies in the data image 0x004ff000..0x00715f84"},
  };
  for (const Case& c : cases) {
    GlobalsImageReset();
    OriginalImageTables tables = SmallTables(c.rows.data(), static_cast<uint32_t>(c.rows.size()));
    char message[256] = "";
    EXPECT_EQ(GlobalsImageInitializeFrom(tables, message, sizeof message), 0);
    EXPECT_EQ(std::string(message), c.message);
    EXPECT_EQ(GlobalsImageAddress(0x4ff000), nullptr) << "a refused table leaves nothing built";
  }
  // The message is cut to the caller's buffer.
  GlobalsImageReset();
  std::vector<OriginalGlobalEntry> late = {{Native(&a), 4, 0x4ff010, "a"}};
  OriginalImageTables tables = SmallTables(late.data(), 1);
  char shortMessage[14];
  EXPECT_EQ(GlobalsImageInitializeFrom(tables, shortMessage, sizeof shortMessage), 0);
  EXPECT_EQ(std::string(shortMessage), "globals table");
  GlobalsImageReset();
}

TEST_F(SmallImage, ExtentsHashedRowsAndLookups) {
  EXPECT_EQ(GlobalsOriginalExtent(0), 0u) << "nothing before initialisation";
  uint32_t first = 9, end = 9;
  GlobalsHashedEntryRange(&first, &end);
  EXPECT_EQ(first + end, 0u);
  Initialize();
  uint32_t expected[] = {8, 16, 4, 12, 4, 12, 0x715f84 - 0x4ff030};
  for (uint32_t i = 0; i < 7; ++i) EXPECT_EQ(GlobalsOriginalExtent(i), expected[i]) << "row " << i;
  EXPECT_EQ(GlobalsOriginalExtent(7), 0u);
  GlobalsHashedEntryRange(&first, &end);
  EXPECT_EQ(first, 6u);
  EXPECT_EQ(end, 7u);

  EXPECT_EQ(GlobalsImageAddress(0x4fefff), nullptr);
  EXPECT_EQ(GlobalsImageAddress(0x715f84), nullptr);
  EXPECT_EQ(GlobalsImageAddress(0x401100), nullptr) << "below the data image";
  EXPECT_EQ(GlobalsImageAddress(0x4ff000), fill);
  EXPECT_EQ(GlobalsImageAddress(0x4ff012), reinterpret_cast<uint8_t*>(&word) + 2);
  uint32_t offset = 0;
  EXPECT_STREQ(GlobalsNameOf(0x4ff016, &offset), "bytes");
  EXPECT_EQ(offset, 2u);
  EXPECT_STREQ(GlobalsNameOf(0x401107, &offset), "belowRow");
  EXPECT_EQ(offset, 7u);
  EXPECT_EQ(GlobalsNameOf(0x401108, &offset), nullptr);
  EXPECT_EQ(GlobalsNameOf(0x400000, &offset), nullptr);
}

TEST_F(SmallImage, FunctionNamesComeFromTheCodeRanges) {
  Initialize();
  uint32_t start = 0;
  EXPECT_STREQ(NameOriginalFunction(0x40100f, &start), "first");
  EXPECT_EQ(start, 0x401000u);
  EXPECT_EQ(NameOriginalFunction(0x401010, &start), nullptr) << "the gap between two functions";
  EXPECT_EQ(NameOriginalFunction(0x401030, &start), nullptr);
  EXPECT_EQ(NameOriginalFunction(0x400fff, &start), nullptr);
}

TEST_F(SmallImage, CanonicalWordsAndDwords) {
  EXPECT_EQ(GlobalsCanonicalWord(Native(&word)), Native(&word)) << "before initialisation";
  Initialize();
  void* heap = std::malloc(16);
  struct Case {
    uint64_t value;
    uint64_t canonical;
  } cases[] = {
      {Native(&word), 0x4ff010},
      {Native(bytes + 2), 0x4ff016},
      {Native(bytes + 12), 0x4ff020},  // one past the end still names the variable
      {Native(&record.pointer), 0x4ff024 + 8},
      {Native(belowRow), 0x401100},
      {Native(reinterpret_cast<void*>(&TestFunction)), 0x401020},
      {Native(reinterpret_cast<void*>(&TestFunction)) + 1, Native(reinterpret_cast<void*>(&TestFunction)) + 1},
      {Native(heap), Native(heap)},
      {0x12345678, 0x12345678},
      {0, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(GlobalsCanonicalWord(c.value), c.canonical) << std::hex << c.value;
  EXPECT_EQ(GlobalsCanonicalDword(static_cast<uint32_t>(Native(&word))), 0x4ff010u);
  EXPECT_EQ(GlobalsCanonicalDword(0xdeadbeef), 0xdeadbeefu);
  std::free(heap);
}

// The direct look-up must answer exactly as the search: around every row's
// first and last bytes, and at one-past-the-end addresses.
TEST_F(SmallImage, DirectLookUpAnswersAsTheSearchDoes) {
  Initialize();
  int compared = 0;
  for (const OriginalGlobalEntry& row : kRows)
    for (uint64_t v = row.nativeAddress - 9; v <= row.nativeAddress + row.naturalSize + 9; ++v, ++compared)
      ASSERT_EQ(GlobalsCanonicalWord(v), GlobalsCanonicalWordBySearch(v)) << std::hex << v;
  uint64_t fn = Native(reinterpret_cast<void*>(&TestFunction));
  for (uint64_t v : {fn - 1, fn, fn + 1, uint64_t{0}, ~uint64_t{0}, uint64_t{0x4ff010}})
    EXPECT_EQ(GlobalsCanonicalWord(v), GlobalsCanonicalWordBySearch(v)) << std::hex << v;
  EXPECT_GT(compared, 100);
}

TEST_F(SmallImage, CaptureAndRestoreOfPointerSlotsAndStraddles) {
  Initialize();
  pointer = reinterpret_cast<void*>(uintptr_t{0x1234567890abcdef});
  uint8_t slot[4] = {};
  GlobalsImageRangeCapture(0x4ff020, 4, slot);
  uint32_t low;
  std::memcpy(&low, slot, 4);
  EXPECT_EQ(low, 0x90abcdefu) << "a capture keeps the low 32 bits";

  bytes[10] = 0x11;
  bytes[11] = 0x22;
  uint8_t straddle[4] = {0xee, 0xee, 0xee, 0xee};
  GlobalsImageRangeCapture(0x4ff01e, 4, straddle);
  EXPECT_EQ(straddle[0], 0x11);
  EXPECT_EQ(straddle[1], 0x22);
  EXPECT_EQ(straddle[2], 0xee) << "half a pointer slot is not captured";
  EXPECT_EQ(straddle[3], 0xee);

  uint8_t narrow[4] = {0x78, 0x56, 0x34, 0x12};
  GlobalsImageRangeRestore(0x4ff020, 4, narrow);
  EXPECT_EQ(reinterpret_cast<uintptr_t>(pointer), 0x12345678u) << "a restore zero-extends";
  uint8_t half[4] = {1, 2, 3, 4};
  GlobalsImageRangeRestore(0x4ff022, 4, half);
  EXPECT_EQ(reinterpret_cast<uintptr_t>(pointer), 0x12345678u) << "half a pointer slot is not restored";
  EXPECT_EQ(record.data[0], 3);
  EXPECT_EQ(record.data[1], 4);
}

TEST_F(SmallImage, RestoringACaptureGivesBackEveryVariable) {
  Initialize();
  word = 0xa1b2c3d4;
  for (int i = 0; i < 12; ++i) bytes[i] = static_cast<uint8_t>(i + 1);
  pointer = &word;
  for (int i = 0; i < 8; ++i) record.data[i] = static_cast<uint8_t>(0x80 + i);
  record.pointer = bytes;
  tail[2] = 77;
  const uint32_t start = 0x4ff010, length = 0x30;
  std::vector<uint8_t> image(length);
  GlobalsImageRangeCapture(start, length, image.data());
  word = 0;
  std::memset(bytes, 0, 12);
  pointer = nullptr;
  std::memset(&record, 0, sizeof record);
  tail[2] = 0;
  GlobalsImageRangeRestore(start, length, image.data());
  EXPECT_EQ(word, 0xa1b2c3d4u);
  EXPECT_EQ(bytes[11], 12);
  EXPECT_EQ(pointer, &word) << "a pointer below 4 GB survives its 32-bit form";
  EXPECT_EQ(record.data[7], 0x87);
  EXPECT_EQ(record.pointer, bytes);
  EXPECT_EQ(tail[2], 77u);
  std::vector<uint8_t> again(length);
  GlobalsImageRangeCapture(start, length, again.data());
  EXPECT_EQ(again, image);
}

TEST_F(SmallImage, CanonicalCopyUsesImageAddressesAndSkipsRowsBeforeTheHashedOnes) {
  Initialize();
  word = 5;
  record.pointer = bytes + 4;
  tail[1] = static_cast<uint32_t>(Native(&word));
  tail[2] = 0x42;
  std::vector<uint8_t> copy(0x2c, 0xcc);
  GlobalsCanonicalCopy(copy.data(), 0x4ff010, 0x2c);
  EXPECT_EQ(copy[0], 0xcc) << "rows before the hashed rows are never copied";
  uint32_t value;
  std::memcpy(&value, copy.data() + (0x4ff02c - 0x4ff010), 4);
  EXPECT_EQ(value, 0x4ff018u) << "a pointer slot as the image address it stands for";
  std::memcpy(&value, copy.data() + (0x4ff034 - 0x4ff010), 4);
  EXPECT_EQ(value, 0x4ff010u);
  std::memcpy(&value, copy.data() + (0x4ff038 - 0x4ff010), 4);
  EXPECT_EQ(value, 0x42u);
}

TEST_F(SmallImage, NarrowPointersGetTheirTargetsLow32Bits) {
  Initialize();
  narrowSlot = 0;
  ApplyOriginalNarrowPointers();  // the clean-up entry writes nothing (slot 0 would crash)
  EXPECT_EQ(narrowSlot, static_cast<uint32_t>(Native(bytes)));
}

TEST_F(SmallImage, DataWatchLogsAtMostSixChanges) {
  char saved[kLogPathSize];
  std::strcpy(saved, g_logPath);
  std::string log = MakeTempDirectory() + "/watch.log";
  std::strcpy(g_logPath, log.c_str());
  setenv("SALTMARROW_DATA_WATCH", "word", 1);
  Initialize();
  for (uint32_t i = 1; i <= 10; ++i) {
    word = i;
    GlobalsDataWatchPoll("test");
    GlobalsDataWatchPoll("again");  // no change in between: nothing to log
  }
  std::strcpy(g_logPath, saved);
  std::vector<std::string> changes;
  std::vector<std::string> lines = ReadLines(log);
  for (const std::string& line : lines)
    if (line.rfind("data watch: word changed", 0) == 0) changes.push_back(line);
  ASSERT_EQ(changes.size(), 6u);
  EXPECT_EQ(changes[0], "data watch: word changed (seen on test): 00 00 00 00 -> 01 00 00 00");
  EXPECT_EQ(changes[5], "data watch: word changed (seen on test): 05 00 00 00 -> 06 00 00 00");
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines[0].rfind("data watch: word at 0x", 0), 0u) << lines[0];
  EXPECT_NE(lines[0].find(", 4 bytes (original 0x004ff010); neighbours in this build's layout:"), std::string::npos);
  int watchedMarks = 0;
  for (const std::string& line : lines)
    if (line.find("  <== watched") != std::string::npos) ++watchedMarks;
  EXPECT_EQ(watchedMarks, 1);
}

TEST_F(SmallImage, DataWatchOfAnUnknownNameSaysSo) {
  char saved[kLogPathSize];
  std::strcpy(saved, g_logPath);
  std::string log = MakeTempDirectory() + "/watch.log";
  std::strcpy(g_logPath, log.c_str());
  setenv("SALTMARROW_DATA_WATCH", "nothing", 1);
  Initialize();
  word = 3;
  GlobalsDataWatchPoll("test");
  std::strcpy(g_logPath, saved);
  EXPECT_EQ(ReadLines(log), std::vector<std::string>{"data watch: no variable named nothing"});
}

TEST(HexBytes, BytesAsLowerCaseHexWithoutATrailingBlank) {
  char text[64];
  const uint8_t some[] = {0x01, 0xab, 0xff};
  HexBytes(text, some, 0);
  EXPECT_STREQ(text, "");
  HexBytes(text, some, 1);
  EXPECT_STREQ(text, "01");
  HexBytes(text, some, 3);
  EXPECT_STREQ(text, "01 ab ff");
}
