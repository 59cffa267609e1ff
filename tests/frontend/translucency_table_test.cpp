// The translucency table and the game palette at start-up, on files the
// raw-table writer builds: a cached table of the right length is used as it
// stands, a missing or wrongly sized one is rebuilt and rewritten; the game
// palette takes what the file holds with entries 0 and 255 forced.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>

#include <string>
#include <vector>

#include "fixtures/raw_table_writer.h"
#include "frontend/game_assets.h"
#include "frontend/startup_menu.h"
#include "gfx/font_table.h"
#include "gfx/whole_file.h"
#include "platform/test_log.h"
#include "runtime/arena.h"
#include "save/save_guard.h"
#include "shell/shell_fixture.h"

namespace {

// Blue and green bands of 16 shades each, 0x00RRGGBB.
std::vector<uint32_t> BandPalette() {
  std::vector<uint32_t> colours;
  for (uint32_t i = 0; i < 256; ++i) colours.push_back(i < 128 ? (i % 16) * 16 : ((i % 16) * 16) << 8);
  return colours;
}

std::vector<PALETTEENTRY> Entries(const std::vector<uint8_t>& file) {
  std::vector<PALETTEENTRY> entries(256);
  memcpy(entries.data(), file.data(), 1024);
  return entries;
}

class Translucency : public ShellTest {
 protected:
  void TearDown() override {
    if (g_transparencyRemapTable != nullptr) OriginalFree(g_transparencyRemapTable);
    g_transparencyRemapTable = nullptr;
    ShellTest::TearDown();
  }
  static std::vector<uint8_t> FileBytes(const char* path) {
    uint32_t size = 0;
    uint8_t* data = LoadWholeFile(path, &size);
    std::vector<uint8_t> bytes(data, data + (data != nullptr ? size : 0));
    if (data != nullptr) OriginalFree(data);
    return bytes;
  }
  TestLog log_;
};

}  // namespace

TEST_F(Translucency, EveryPairMapsToThePaletteIndexNearestItsAverage) {
  std::vector<PALETTEENTRY> palette = Entries(WriteRawPalette(BandPalette()));
  uint8_t* table = BuildAveragePaletteLookupTable(palette.data());
  ASSERT_NE(table, nullptr);
  for (uint32_t a = 0; a < 256; a += 5)
    for (uint32_t b = 0; b < 256; b += 3) {
      const PALETTEENTRY &x = palette[a], &y = palette[b];
      uint32_t average =
          ((x.peRed + y.peRed) / 2u) | ((x.peGreen + y.peGreen) / 2u) << 8 | ((x.peBlue + y.peBlue) / 2u) << 16;
      ASSERT_EQ(table[a * 256 + b], NearestPaletteIndex(palette.data(), average)) << a << "," << b;
    }
  // Halved sums truncate: shades 0x10 and 0x20 of blue average to 0x18, which lies nearer 0x10 (index 1).
  EXPECT_EQ(table[1 * 256 + 2], 1);
  EXPECT_EQ(table[3 * 256 + 3], 3) << "a colour with itself is itself";
  OriginalFree(table);

  uint8_t* zeros = BuildAveragePaletteLookupTable(nullptr);
  ASSERT_NE(zeros, nullptr);
  EXPECT_EQ(std::vector<uint8_t>(zeros, zeros + 65536), std::vector<uint8_t>(65536, 0));
  OriginalFree(zeros);
}

TEST_F(Translucency, ACachedTableIsUsedAsItStandsAndAMissingOneIsWritten) {
  std::vector<PALETTEENTRY> palette = Entries(WriteRawPalette(BandPalette()));
  std::vector<uint8_t> odd = WriteRawTable(65536, 7, 3);
  Put("trans.dat", odd);
  LoadOrBuildTransparencyLookupTable("trans.dat", palette.data());
  ASSERT_NE(g_transparencyRemapTable, nullptr);
  EXPECT_EQ(std::vector<uint8_t>(g_transparencyRemapTable, g_transparencyRemapTable + 65536), odd);

  LoadOrBuildTransparencyLookupTable("built.dat", palette.data());
  uint8_t* expected = BuildAveragePaletteLookupTable(palette.data());
  std::vector<uint8_t> built(expected, expected + 65536);
  OriginalFree(expected);
  EXPECT_EQ(FileBytes("built.dat"), built);
  EXPECT_EQ(std::vector<uint8_t>(g_transparencyRemapTable, g_transparencyRemapTable + 65536), built);
  EXPECT_EQ(log_.Count("palette: "), 0);
}

TEST_F(Translucency, AFileOfAnyOtherLengthIsRebuiltAndRewritten) {
  std::vector<PALETTEENTRY> palette = Entries(WriteRawPalette(BandPalette()));
  uint8_t* expected = BuildAveragePaletteLookupTable(palette.data());
  std::vector<uint8_t> built(expected, expected + 65536);
  OriginalFree(expected);
  for (size_t length : {size_t{0}, size_t{1}, size_t{65535}, size_t{65537}, size_t{131072}}) {
    Put("trans.dat", WriteRawTable(length, 9));
    LoadOrBuildTransparencyLookupTable("trans.dat", palette.data());
    ASSERT_NE(g_transparencyRemapTable, nullptr);
    EXPECT_EQ(std::vector<uint8_t>(g_transparencyRemapTable, g_transparencyRemapTable + 65536), built) << length;
    EXPECT_EQ(FileBytes("trans.dat"), built) << length;
  }
  EXPECT_EQ(log_.Count("palette: trans.dat holds "), 5);
  EXPECT_TRUE(log_.Has("palette: trans.dat holds 65537 bytes, not 65536; rebuilt"));
}

// A full disk cuts the write short (here a file size limit of 20 KiB): the
// cache is the old file or none, never the first 20 KiB of a new one.
TEST_F(Translucency, AShortWriteLeavesTheOldCacheOrNone) {
  InstallSaveGuard();
  std::vector<PALETTEENTRY> palette = Entries(WriteRawPalette(BandPalette()));
  mkdir("data", 0700);
  std::vector<uint8_t> old = WriteRawTable(100, 4);
  for (bool hadOne : {true, false}) {
    SCOPED_TRACE(hadOne ? "an old cache" : "no cache");
    unlink("data/trans.dat");
    if (hadOne) Put("data/trans.dat", old);
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    rlimit small = saved;
    small.rlim_cur = 20 * 1024;
    void (*handler)(int) = signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    LoadOrBuildTransparencyLookupTable("data/trans.dat", palette.data());
    setrlimit(RLIMIT_FSIZE, &saved);
    signal(SIGXFSZ, handler);
    ASSERT_NE(g_transparencyRemapTable, nullptr) << "the built table is used all the same";
    struct stat info;
    if (hadOne)
      EXPECT_EQ(FileBytes("data/trans.dat"), old);
    else
      EXPECT_NE(stat("data/trans.dat", &info), 0);
    EXPECT_NE(stat("data/trans.dat.tmp", &info), 0);
  }
  LoadOrBuildTransparencyLookupTable("data/trans.dat", palette.data());
  EXPECT_EQ(FileBytes("data/trans.dat").size(), 65536u) << "with room on the disk it is written whole";
}

TEST_F(Translucency, TheTableReachesTheDisplayContextsBlendTable) {
  DirectDrawContext context{};
  g_uiRenderContext = &context;
  Put("trans.dat", WriteRawTable(65536));
  LoadOrBuildTransparencyLookupTable("trans.dat", nullptr);
  EXPECT_EQ(context.blendTable, g_transparencyRemapTable);
  g_uiRenderContext = nullptr;
}

TEST_F(Translucency, TheGamePaletteTakesTheFilesEntriesWithBlackAndWhiteForced) {
  struct Row {
    const char* what;
    size_t length;  // SIZE_MAX: no file
    uint32_t entry0, entry1, entry128, entry255;
  };
  // Entries of the file: 0x00RRGGBB = i * 0x010101 + 1; written red first.
  const uint32_t kBefore = 0x00abcdef;
  const Row rows[] = {
      {"whole file", 1024, 0, 0x00020202, 0x00818181, 0x00ffffff},
      {"longer file", 2048, 0, 0x00020202, 0x00818181, 0x00ffffff},
      {"short file", 8, 0, 0x00020202, kBefore, 0x00ffffff},
      {"no file", SIZE_MAX, 0, kBefore, kBefore, 0x00ffffff},
  };
  for (const Row& row : rows) {
    ResetShellState();
    FillOriginalPaletteRange(g_gamePaletteEntries, 0, 255, kBefore);
    std::vector<uint32_t> colours;
    for (uint32_t i = 0; i < 512; ++i) colours.push_back((i & 255) * 0x010101 + 0x010101);
    unlink("data/palette.dat");
    if (row.length != SIZE_MAX) {
      mkdir("data", 0700);
      Put("data/palette.dat", WriteRawPalette(colours, 0, row.length));
    }
    OsSetClockSource(RunningClock);
    InitializeOriginalGameAssets();
    OsSetClockSource(FakeClock);
    EXPECT_EQ(g_gamePaletteEntries[0], row.entry0) << row.what;
    EXPECT_EQ(g_gamePaletteEntries[1], row.entry1) << row.what;
    EXPECT_EQ(g_gamePaletteEntries[128], row.entry128) << row.what;
    EXPECT_EQ(g_gamePaletteEntries[255], row.entry255) << row.what;
    EXPECT_EQ(g_pendingViewCallback, UpdateEndGameTransition) << row.what;
    EXPECT_EQ(FileBytes("data/trans.dat").size(), 65536u) << row.what;
    unlink("data/trans.dat");
  }
}
