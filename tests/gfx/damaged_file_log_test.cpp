// Every graphics reader names a damaged file in the log exactly once, however
// often it is read, and still gives what it gave before: empty, cut or
// refused.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "fixtures/anb_writer.h"
#include "fixtures/bmp_writer.h"
#include "fixtures/font_table_writer.h"
#include "fixtures/process_runner.h"
#include "fixtures/qxt_writer.h"
#include "fixtures/sprite_bundle_writer.h"
#include "gfx/animation_bundle.h"
#include "gfx/bitmap.h"
#include "gfx/control_destroy.h"
#include "gfx/font_table.h"
#include "gfx/layout.h"
#include "gfx/layout_records.h"
#include "gfx_fixture.h"
#include "runtime/arena.h"
#include "runtime/log.h"
#include "runtime/file_fault.h"

namespace {

using Bytes = std::vector<uint8_t>;

Bytes Cut(const Bytes& bytes, size_t keep) { return Bytes(bytes.begin(), bytes.begin() + std::min(keep, bytes.size())); }

Bytes WithU32(Bytes bytes, size_t offset, uint32_t value) {
  std::memcpy(bytes.data() + offset, &value, sizeof value);
  return bytes;
}

struct Damage {
  const char* what;
  Bytes bytes;
};

constexpr size_t kNoCount = SIZE_MAX;

// The usual damage to a good file, plus a count set to all ones at offset
// for a format that has one.
std::vector<Damage> Damages(const Bytes& good, size_t countOffset) {
  std::vector<Damage> damages = {
      {"empty", {}}, {"cut to half", Cut(good, good.size() / 2)}, {"one byte short", Cut(good, good.size() - 1)}};
  if (countOffset != kNoCount) damages.push_back({"count 0xFFFFFFFF", WithU32(good, countOffset, 0xffffffffu)});
  return damages;
}

Bytes GoodLayout() {
  QxtLayout layout;
  QxtWindow window;
  window.name = "Main";
  window.controlCount = 2;
  layout.windows = {window};
  QxtControl control;
  control.id = 1;
  layout.pool = {control, control};
  return WriteQxtLayout(layout);
}

Bytes GoodBundle() {
  SpbEntry entry;
  entry.name = "a";
  entry.frames = {{0, 0, 4, 2}};
  entry.atlasRowBytes = 4;
  entry.atlasRows = 2;
  entry.atlas.assign(8, 7);
  SpbBundle bundle;
  bundle.entries = {entry};
  return WriteSpriteBundle(bundle);
}

Bytes GoodAnimations() {
  AnbAnimation animation;
  animation.steps = {AnbStep{1, 0, {AnbCel{}}}, AnbStep{2, 0, {AnbCel{}}}};
  return WriteAnimationBundle(LayOutAnimations({animation}), 1);
}

Bytes GoodBitmap() {
  BmpSpec spec;
  spec.width = 4;
  spec.height = 3;
  spec.colours = {0x000000, 0xffffff};
  spec.coloursUsed = 2;
  spec.pixels.assign(12, 1);
  return WriteBmp(spec);
}

Bytes GoodFonts() { return WriteFontTable({FstStyle{}, FstStyle{}, FstStyle{}}); }

class DamagedFiles : public GfxTest {
 protected:
  void SetUp() override {
    GfxTest::SetUp();
    std::strcpy(savedLog_, g_logPath);
    std::strcpy(g_logPath, (root_ + "/test.log").c_str());
  }
  void TearDown() override {
    std::strcpy(g_logPath, savedLog_);
    GfxTest::TearDown();
  }
  int LinesNaming(const std::string& path) {
    int count = 0;
    for (const std::string& line : ReadLines(root_ + "/test.log"))
      count += line.find(path + " refused: ") != std::string::npos;
    return count;
  }
  char savedLog_[kLogPathSize];
};

struct Reader {
  const char* name;
  const char* path;
  Bytes good;
  size_t countOffset;
  // Reads the file once and checks what the reader gives for damaged bytes.
  std::function<void(bool damaged)> read;
};

TEST_F(DamagedFiles, EveryReaderNamesADamagedFileOnceAndGivesWhatItGaveBefore) {
  const std::vector<Reader> readers = {
      {"layout", "main.qxt", GoodLayout(), 4,
       [](bool damaged) {
         uint32_t size = 0;
         uint8_t* layout = LoadOriginalLayoutFile("main.qxt", &size);
         ASSERT_NE(layout, nullptr);
         OriginalUiRoot* root = CreateOriginalControlTreeSized(layout, size, "Main", nullptr, nullptr, nullptr);
         EXPECT_EQ(root == nullptr, damaged);
         DestroyOriginalControlRoot(root);
         OriginalFree(layout);
       }},
      {"sprite bundle", "main.spb", GoodBundle(), 4,
       [](bool damaged) {
         SpriteBundle* bundle = LoadSpriteBundle("main.spb", 1);
         ASSERT_NE(bundle, nullptr);
         bool loaded = bundle->entryCount == 1 && bundle->entries[0].atlasSurface != nullptr;
         EXPECT_EQ(loaded, !damaged);
         ReleaseSpriteBundle(bundle);
       }},
      {"animation bundle", "main.anb", GoodAnimations(), 4,
       [](bool damaged) {
         AnimationBundle* bundle = LoadAnimationBundle("main.anb", nullptr);
         ASSERT_NE(bundle, nullptr);
         if (!damaged) {
           EXPECT_EQ(bundle->animationCount, 1u);
         }
         ReleaseAnimationBundle(bundle);
       }},
      {"bitmap", "main.bmp", GoodBitmap(), 18,
       [](bool damaged) {
         ShimSurface* surface = nullptr;
         EXPECT_EQ(Load8BitBmpSurface("main.bmp", &surface, nullptr, nullptr, nullptr), damaged ? 0 : 1);
         if (surface != nullptr) surface->table->Release(surface);
         uint32_t width = 0, height = 0;
         uint8_t* pixels = LoadOriginalBitmapPixels("main.bmp", nullptr, &width, &height);
         EXPECT_EQ(pixels == nullptr, damaged);
         OriginalFree(pixels);
       }},
      {"font table", "main.fst", GoodFonts(), kNoCount,
       [](bool) {
         FontTable* table = LoadFontTable("main.fst", nullptr, nullptr, 0);
         ASSERT_NE(table, nullptr);
         ReleaseFontTable(table);
       }},
  };
  for (const Reader& reader : readers) {
    SCOPED_TRACE(reader.name);
    ForgetFileFaultsForTest();
    Put(reader.path, reader.good);
    reader.read(false);
    EXPECT_EQ(LinesNaming(reader.path), 0) << "a good file";
    for (const Damage& damage : Damages(reader.good, reader.countOffset)) {
      SCOPED_TRACE(damage.what);
      ForgetFileFaultsForTest();
      Put("test.log", {});
      Put(reader.path, damage.bytes);
      reader.read(true);
      reader.read(true);
      EXPECT_EQ(LinesNaming(reader.path), 1);
    }
  }
}

// The sizes a huge window count asks for pass 32 bits: the line gives
// them whole.
TEST_F(DamagedFiles, ALayoutsLineGivesTheBytesAHugeWindowCountNeedsWhole) {
  ForgetFileFaultsForTest();
  Put("main.qxt", WithU32(GoodLayout(), 4, 0xffffffffu));
  OriginalFree(LoadOriginalLayoutFile("main.qxt", nullptr));
  std::string need = std::to_string(kQxtHeaderBytes + uint64_t{0xffffffffu} * kQxtWindowBytes);
  int whole = 0;
  for (const std::string& line : ReadLines(root_ + "/test.log"))
    whole += line.find("its 4294967295 windows need " + need + " bytes") != std::string::npos;
  EXPECT_EQ(whole, 1);
}

}  // namespace
