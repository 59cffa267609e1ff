// Bitmaps into surfaces and pixel buffers, their palette, and the
// whole-file functions, from files the bitmap writer makes.
#include <gtest/gtest.h>

#include <cstring>

#include "fixtures/bmp_writer.h"
#include "gfx/bitmap.h"
#include "gfx/whole_file.h"
#include "gfx_fixture.h"
#include "runtime/arena.h"

namespace {

uint8_t Pattern(uint32_t storedRow, uint32_t x) { return static_cast<uint8_t>(storedRow * 31 + x); }

BmpSpec Picture(int32_t width, int32_t height) {
  BmpSpec spec;
  spec.width = width;
  spec.height = height;
  spec.colours.assign(256, 0x203040);
  uint32_t rows = static_cast<uint32_t>(height < 0 ? -height : height);
  for (uint32_t r = 0; r < rows; ++r)
    for (int32_t x = 0; x < width; ++x) spec.pixels.push_back(Pattern(r, static_cast<uint32_t>(x)));
  return spec;
}

// A small RLE8-marked file: a colour table of 2 entries (1 bit) or 1 (8 bits)
// and pixelBytes zero bytes, each pair an end of row.
BmpSpec Shaped(int32_t width, int32_t height, uint16_t bits, size_t pixelBytes) {
  BmpSpec spec;
  spec.width = width;
  spec.height = height;
  spec.bitsPerPixel = bits;
  spec.compression = 1;
  spec.colours.assign(bits == 1 ? 2 : 1, 0x102030);
  spec.coloursUsed = static_cast<uint32_t>(spec.colours.size());
  spec.pixels.assign(pixelBytes, 0);
  return spec;
}

class Bitmap : public GfxTest {
 protected:
  uint8_t* Pixels(const BmpSpec& spec, uint32_t* width = nullptr, uint32_t* height = nullptr,
                  PALETTEENTRY* palette = nullptr) {
    Put("pic.bmp", WriteBmp(spec));
    uint8_t* pixels = LoadOriginalBitmapPixels("PIC.BMP", palette, width, height);
    if (pixels != nullptr) owned_.push_back(pixels);
    return pixels;
  }
  ShimSurface* Surface(const BmpSpec& spec, int32_t* width = nullptr, int32_t* height = nullptr) {
    Put("pic.bmp", WriteBmp(spec));
    ShimSurface* surface = nullptr;
    if (!Load8BitBmpSurface("pic.bmp", &surface, nullptr, width, height)) return nullptr;
    return surface;
  }
  void TearDown() override {
    for (uint8_t* p : owned_) OriginalFree(p);
    GfxTest::TearDown();
  }
  std::vector<uint8_t*> owned_;
};

}  // namespace

TEST_F(Bitmap, RowOrderAndSourceStrideOfBothLoaders) {
  struct Case {
    int32_t width, height;
  } cases[] = {{640, 3}, {641, 3}, {5, -4}, {4, -480}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
    BmpSpec spec = Picture(c.width, c.height);
    uint32_t rows = static_cast<uint32_t>(c.height < 0 ? -c.height : c.height);
    uint32_t width = 0, height = 0;
    uint8_t* pixels = Pixels(spec, &width, &height);
    ASSERT_NE(pixels, nullptr);
    EXPECT_EQ(width, static_cast<uint32_t>(c.width));
    EXPECT_EQ(height, rows);
    int32_t surfaceWidth = 0, surfaceHeight = 0;
    ShimSurface* surface = Surface(spec, &surfaceWidth, &surfaceHeight);
    ASSERT_NE(surface, nullptr);
    EXPECT_EQ(surfaceHeight, static_cast<int32_t>(rows));
    for (uint32_t stored = 0; stored < rows; ++stored) {
      uint32_t row = c.height > 0 ? rows - 1 - stored : stored;
      for (uint32_t x : {0u, width / 2, width - 1}) {
        ASSERT_EQ(pixels[row * width + x], Pattern(stored, x)) << "row " << row << " x " << x;
        ASSERT_EQ(Row(surface, static_cast<int>(row))[x], Pattern(stored, x)) << "surface row " << row;
      }
    }
    surface->table->Release(surface);
  }
}

TEST_F(Bitmap, OneBitRowsKeepTheirPackedBytes) {
  for (int32_t width : {1600, 1601}) {
    BmpSpec spec;
    spec.width = width;
    spec.height = 2;
    spec.bitsPerPixel = 1;
    spec.colours = {0x000000, 0xFFFFFF};
    uint32_t stored = static_cast<uint32_t>(width + 7) / 8;
    for (uint32_t r = 0; r < 2; ++r)
      for (uint32_t i = 0; i < stored; ++i) spec.pixels.push_back(static_cast<uint8_t>(r == 0 ? 0xA5 : i));
    uint32_t outWidth = 0;
    uint8_t* pixels = Pixels(spec, &outWidth);
    ASSERT_NE(pixels, nullptr);
    uint32_t rowBytes = width == 1600 ? 200 : 204;
    EXPECT_EQ(OriginalAllocationSize(pixels), 2 * rowBytes);
    EXPECT_EQ(outWidth, static_cast<uint32_t>(width));
    EXPECT_EQ(pixels[rowBytes + 0], 0xA5);  // the first stored row is the bottom one
    EXPECT_EQ(pixels[7], 7);
    ShimSurface* surface = nullptr;
    EXPECT_FALSE(Load8BitBmpSurface("pic.bmp", &surface, nullptr, nullptr, nullptr));
  }
}

TEST_F(Bitmap, Rle8RunsLiteralsDeltaAndRowEnds) {
  BmpSpec spec;
  spec.colours.assign(256, 0);
  spec.width = 6;
  spec.height = -3;
  spec.compression = 1;
  // Row 0: a run of 2, a 3-pixel literal (2 + 3 + 1 bytes), a delta that
  // does not move; row 1: one literal past the delta; row 2: a run, then
  // the end of the bitmap.
  spec.pixels = Rle8Writer()
                    .Run(2, 9)
                    .Literal({1, 2, 3})
                    .Delta(5, 5)
                    .Run(1, 4)
                    .EndRow()
                    .Literal({7, 7, 7, 7})
                    .EndRow()
                    .Run(6, 5)
                    .EndBitmap()
                    .Run(6, 99)
                    .Data();
  uint8_t* pixels = Pixels(spec);
  ASSERT_NE(pixels, nullptr);
  const uint8_t expected[18] = {9, 9, 1, 2, 3, 4, 7, 7, 7, 7, 0, 0, 5, 5, 5, 5, 5, 5};
  EXPECT_EQ(memcmp(pixels, expected, sizeof expected), 0);
  ShimSurface* surface = Surface(spec);
  ASSERT_NE(surface, nullptr);
  for (int y = 0; y < 3; ++y) EXPECT_EQ(memcmp(Row(surface, y), expected + 6 * y, 6), 0) << y;
  surface->table->Release(surface);
}

TEST_F(Bitmap, PaletteOutSwapsRedAndBlueAndWritesOnlyTheColours) {
  BmpSpec spec = Picture(4, 1);
  spec.colours.clear();
  for (uint32_t i = 0; i < 256; ++i) spec.colours.push_back(i << 16 | (255 - i) << 8 | 7);
  PALETTEENTRY palette[256];
  ASSERT_NE(Pixels(spec, nullptr, nullptr, palette), nullptr);
  EXPECT_EQ(palette[200].peRed, 200);
  EXPECT_EQ(palette[200].peGreen, 55);
  EXPECT_EQ(palette[200].peBlue, 7);
  EXPECT_EQ(palette[200].peFlags, 0);
  EXPECT_EQ(palette[255].peRed, 255);

  BmpSpec two = Picture(4, 1);
  two.colours = {0x010203, 0x040506};
  two.coloursUsed = 2;
  memset(palette, 0xEE, sizeof palette);
  Put("pic.bmp", WriteBmp(two));
  ShimSurface* surface = nullptr;
  ASSERT_TRUE(Load8BitBmpSurface("pic.bmp", &surface, palette, nullptr, nullptr));
  EXPECT_EQ(palette[1].peRed, 4);
  EXPECT_EQ(palette[1].peBlue, 6);
  EXPECT_EQ(palette[2].peRed, 0xEE);
  surface->table->Release(surface);
}

// Counts, sizes and rows from the header are checked against the file.
TEST_F(Bitmap, HeadersThatDoNotFitAreRefused) {
  struct Case {
    const char* what;
    BmpSpec spec;
    size_t keep;       // bytes of the file kept; 0 keeps all
    bool pixelsOnly = false;  // the surface loader does not read the file-size field
  };
  auto with = [](auto change) {
    BmpSpec spec = Picture(8, 4);
    change(spec);
    return spec;
  };
  Case cases[] = {
      {"rows missing", Picture(8, 4), 54 + 1024 + 20},
      {"colour table missing", Picture(8, 4), 60},
      {"file size beyond the file", with([](BmpSpec& s) { s.fileSizeField = 1u << 30; }), 0, true},
      {"file size below the pixel offset", with([](BmpSpec& s) { s.fileSizeField = 10; }), 0, true},
      {"row x width beyond 32 bits", with([](BmpSpec& s) { s.width = 0x10000, s.height = 0x10001; }), 0},
      {"height INT32_MIN", with([](BmpSpec& s) { s.height = INT32_MIN; }), 0},
      {"negative width", with([](BmpSpec& s) { s.width = -8; }), 0},
      {"info header 12", with([](BmpSpec& s) { s.infoSizeField = 12; }), 0},
      {"two planes", with([](BmpSpec& s) { s.planesField = 2; }), 0},
      {"4 bits", with([](BmpSpec& s) { s.bitsPerPixel = 4; }), 0},
      {"height 0", with([](BmpSpec& s) { s.height = 0; }), 0},
      // A row stride of 0 once let any row count through and looped for seconds.
      {"width 0, 1,224,736,768 rows", with([](BmpSpec& s) { s.width = 0, s.height = 1224736768; }), 0},
      {"width 0, -1,979,711,488 rows", with([](BmpSpec& s) { s.width = 0, s.height = -1979711488; }), 0},
      {"66 bytes, RLE8 rows beyond its pixel bytes", Shaped(1, 1000000, 8, 8), 0},
      {"70 bytes, 1-bit rows beyond its pixel bytes", Shaped(1, -5000000, 1, 8), 0, true},
  };
  for (Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<uint8_t> file = WriteBmp(c.spec);
    if (c.keep > 0) file.resize(c.keep);
    if (c.spec.width == 1) {
      ASSERT_EQ(file.size(), c.spec.bitsPerPixel == 8 ? 66u : 70u);
    }
    Put("bad.bmp", file);
    EXPECT_EQ(LoadOriginalBitmapPixels("bad.bmp", nullptr, nullptr, nullptr), nullptr);
    if (c.pixelsOnly) continue;
    ShimSurface* surface = nullptr;
    EXPECT_FALSE(Load8BitBmpSurface("bad.bmp", &surface, nullptr, nullptr, nullptr));
    EXPECT_EQ(surface, nullptr);
  }
}

TEST_F(Bitmap, OversizedColourCountsAndRunawayRleStayInBounds) {
  BmpSpec many = Picture(4, 2);
  many.colours.assign(256, 0x102030);
  many.coloursUsed = 300;  // read as 256
  PALETTEENTRY palette[257];
  memset(palette, 0xEE, sizeof palette);
  ASSERT_NE(Pixels(many, nullptr, nullptr, palette), nullptr);
  EXPECT_EQ(palette[255].peRed, 0x10);
  EXPECT_EQ(palette[256].peRed, 0xEE);

  BmpSpec runaway;
  runaway.colours.assign(256, 0);
  runaway.width = 3;
  runaway.height = 2;
  runaway.compression = 1;
  runaway.pixels = Rle8Writer().Run(200, 1).Literal(std::vector<uint8_t>(250, 2)).EndRow().Run(9, 3).EndRow()
                       .Run(9, 4).EndRow().Run(9, 5).Data();
  uint8_t* pixels = Pixels(runaway);
  ASSERT_NE(pixels, nullptr);
  EXPECT_EQ(OriginalAllocationSize(pixels), 6u);
  const uint8_t expected[6] = {3, 3, 3, 1, 1, 1};  // bottom-up: the first stored row is the last
  EXPECT_EQ(memcmp(pixels, expected, 6), 0);
  ShimSurface* surface = Surface(runaway);
  ASSERT_NE(surface, nullptr);
  EXPECT_EQ(Row(surface, 1)[0], 1);
  EXPECT_EQ(Row(surface, 1)[3], 0);  // the pitch's padding is not written
  surface->table->Release(surface);
}

TEST_F(Bitmap, WholeFileFunctions) {
  Put("ten.bin", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9});
  Put("empty.bin", {});
  uint32_t size = 99;
  uint8_t* data = LoadWholeFile("TEN.bin", &size);
  ASSERT_NE(data, nullptr);
  EXPECT_EQ(size, 10u);
  EXPECT_EQ(ReadOriginalU32LittleEndian(data + 1), 0x04030201u);
  EXPECT_EQ(ReadOriginalU16LittleEndian(data + 8), 0x0908);
  OriginalFree(data);
  data = LoadWholeFile("empty.bin", &size);
  ASSERT_NE(data, nullptr);
  EXPECT_EQ(size, 0u);
  OriginalFree(data);
  size = 99;
  EXPECT_EQ(LoadWholeFile("missing.bin", &size), nullptr);
  EXPECT_EQ(size, 99u);

  uint8_t buffer[64];
  memset(buffer, 0xEE, sizeof buffer);
  EXPECT_TRUE(ReadOriginalFilePrefix004f1ba0("ten.bin", buffer, 64));
  EXPECT_EQ(buffer[9], 9);
  EXPECT_EQ(buffer[10], 0xEE);
  EXPECT_TRUE(ReadOriginalFilePrefix004f1ba0("ten.bin", buffer, 3));
  EXPECT_FALSE(ReadOriginalFilePrefix004f1ba0("missing.bin", buffer, 64));

  EXPECT_TRUE(WriteOriginalFile("ten.bin", "abc", 3));
  data = LoadWholeFile("ten.bin", &size);
  ASSERT_NE(data, nullptr);
  EXPECT_EQ(size, 3u);
  auto* copy = static_cast<uint8_t*>(OriginalAllocate(5));
  memcpy(copy, "hello", 5);
  EXPECT_TRUE(WriteAllocatedBufferToFile("copy.bin", copy));
  OriginalFree(copy);
  OriginalFree(data);
  data = LoadWholeFile("copy.bin", &size);
  ASSERT_NE(data, nullptr);
  EXPECT_EQ(size, 5u);
  OriginalFree(data);
}
