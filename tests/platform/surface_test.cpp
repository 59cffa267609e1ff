// DirectDraw surfaces and palettes, compared byte for byte.
#include "platform/surface.h"

#include <dirent.h>

#include <random>

#include "ddraw_fixture.h"
#include "platform/surface_blit.h"
#include "platform/surface_live.h"

namespace {

class Surfaces : public DrawTest {
 protected:
  void TearDown() override {
    for (ShimSurface* s : made_) s->table->Release(s);
    ReleaseFaces();
    DrawTest::TearDown();
  }
  ShimSurface* Keep(ShimSurface* s) {
    made_.push_back(s);
    return s;
  }
  void Fill(ShimSurface* s, uint8_t seed) {
    for (int y = 0; y < s->height; ++y)
      for (int x = 0; x < s->width; ++x) Row(s, y)[x] = static_cast<uint8_t>(seed + x * 7 + y * 13);
  }
  static std::vector<uint8_t> Bytes(ShimSurface* s) {
    return std::vector<uint8_t>(s->pixels, s->pixels + static_cast<size_t>(s->pitch) * s->height);
  }
  static void SetKey(ShimSurface* s, DWORD low, DWORD high) {
    DDCOLORKEY key{low, high};
    ASSERT_EQ(s->table->SetColorKey(s, DDCKEY_SRCBLT, &key), 0);
  }
  std::vector<ShimSurface*> made_;
};

// The byte loop a keyed row must match: bytes in [low, high] leave the
// destination as it was.
void CopyKeyedByBytes(uint8_t* destination, const uint8_t* source, size_t w, uint32_t low, uint32_t high) {
  for (size_t i = 0; i < w; ++i)
    if (source[i] < low || source[i] > high) destination[i] = source[i];
}

// Rows that leave whole 16- and 8-byte blocks opaque or transparent as
// well as mixed: each byte is keyed with the row's odds.
void KeyedBytes(std::mt19937& random, uint8_t* out, size_t n, uint32_t low, uint32_t high) {
  uint32_t odds = random() % 5;  // in quarters: never, 1/4 .. 3/4, always
  for (size_t i = 0; i < n; ++i) {
    bool keyed = odds == 4 || (odds > 0 && random() % 4 < odds);
    out[i] = keyed ? static_cast<uint8_t>(low + random() % (high - low + 1)) : static_cast<uint8_t>(random());
  }
}

int OpenDescriptors() {
  int count = 0;
  DIR* d = opendir("/proc/self/fd");
  while (dirent* e = readdir(d)) count += e->d_name[0] != '.';
  closedir(d);
  return count;
}

}  // namespace

TEST_F(Surfaces, CreationAnswers) {
  struct Case {
    const char* what;
    DWORD flags, caps, width, height, bits;
    HRESULT answer;
  } cases[] = {
      {"1x1", DDSD_CAPS | DDSD_WIDTH | DDSD_HEIGHT, DDSCAPS_OFFSCREENPLAIN, 1, 1, 0, 0},
      {"width 0", DDSD_CAPS | DDSD_WIDTH | DDSD_HEIGHT, DDSCAPS_OFFSCREENPLAIN, 0, 1, 0, E_INVALIDARG},
      {"height 0", DDSD_CAPS | DDSD_WIDTH | DDSD_HEIGHT, DDSCAPS_OFFSCREENPLAIN, 1, 0, 0, E_INVALIDARG},
      {"16385 wide", DDSD_CAPS | DDSD_WIDTH | DDSD_HEIGHT, DDSCAPS_OFFSCREENPLAIN, 16385, 1, 0, E_INVALIDARG},
      {"16385 high", DDSD_CAPS | DDSD_WIDTH | DDSD_HEIGHT, DDSCAPS_OFFSCREENPLAIN, 1, 16385, 0, E_INVALIDARG},
      {"16384 square", DDSD_CAPS | DDSD_WIDTH | DDSD_HEIGHT, DDSCAPS_OFFSCREENPLAIN, 16384, 16384, 0, 0},
      {"no size", DDSD_CAPS, DDSCAPS_OFFSCREENPLAIN, 8, 8, 0, E_INVALIDARG},
      {"not off-screen", DDSD_CAPS | DDSD_WIDTH | DDSD_HEIGHT, 0, 8, 8, 0, E_INVALIDARG},
      {"16 bits", DDSD_CAPS | DDSD_WIDTH | DDSD_HEIGHT | DDSD_PIXELFORMAT, DDSCAPS_OFFSCREENPLAIN, 8, 8, 16,
       DDERR_INVALIDPIXELFORMAT},
      {"8 bits", DDSD_CAPS | DDSD_WIDTH | DDSD_HEIGHT | DDSD_PIXELFORMAT, DDSCAPS_OFFSCREENPLAIN, 8, 8, 8, 0},
  };
  for (const Case& c : cases) {
    DDSURFACEDESC2 desc{};
    desc.dwSize = 136;
    desc.dwFlags = c.flags;
    desc.ddsCaps.dwCaps = c.caps;
    desc.dwWidth = c.width;
    desc.dwHeight = c.height;
    desc.ddpfPixelFormat.dwRGBBitCount = c.bits;
    ShimSurface* s = reinterpret_cast<ShimSurface*>(1);
    EXPECT_EQ(Table(draw_)->CreateSurface(draw_, &desc, &s, nullptr), c.answer) << c.what;
    EXPECT_EQ(s != nullptr, c.answer == 0) << c.what;
    if (s != nullptr) s->table->Release(s);
  }
  DDSURFACEDESC2 desc = OffscreenDesc(4, 4);
  ShimSurface* s = nullptr;
  EXPECT_EQ(Table(draw_)->CreateSurface(draw_, nullptr, &s, nullptr), E_INVALIDARG);
  EXPECT_EQ(Table(draw_)->CreateSurface(draw_, &desc, nullptr, nullptr), E_INVALIDARG);
  EXPECT_EQ(Table(draw_)->CreateSurface(draw_, &desc, &s, draw_), CLASS_E_NOAGGREGATION);
  desc.dwSize = 124;
  EXPECT_EQ(Table(draw_)->CreateSurface(draw_, &desc, &s, nullptr), E_INVALIDARG);
}

TEST_F(Surfaces, PrimaryChainAnswers) {
  DDSURFACEDESC2 two = PrimaryDesc(2);
  ShimSurface* s = nullptr;
  EXPECT_EQ(Table(draw_)->CreateSurface(draw_, &two, &s, nullptr), DDERR_INVALIDCAPS);
  ShimSurface* primary = Keep(Primary());
  ASSERT_NE(primary, nullptr);
  DDSURFACEDESC2 again = PrimaryDesc(0);
  EXPECT_EQ(Table(draw_)->CreateSurface(draw_, &again, &s, nullptr), DDERR_PRIMARYSURFACEALREADYEXISTS);
  EXPECT_EQ(primary->caps, 0x238u);
  EXPECT_EQ(primary->attached->caps, 0x1Cu);
  EXPECT_EQ(primary->width, 800);
  DDSURFACEDESC2 desc{};
  desc.dwSize = 136;
  ASSERT_EQ(primary->table->GetSurfaceDesc(primary, &desc), 0);
  EXPECT_EQ(desc.dwFlags, 0x102Fu);
  EXPECT_EQ(desc.dwBackBufferCount, 1u);
  EXPECT_EQ(desc.ddsCaps.dwCaps, 0x238u);
  EXPECT_EQ(desc.lpSurface, nullptr);
  ASSERT_EQ(primary->attached->table->GetSurfaceDesc(primary->attached, &desc), 0);
  EXPECT_EQ(desc.ddsCaps.dwCaps, 0x840u);  // chain caps off, off-screen and system memory on
  DDSCAPS2 caps{};
  ASSERT_EQ(primary->table->GetCaps(primary, &caps), 0);
  EXPECT_EQ(caps.dwCaps, 0x238u);
}

TEST_F(Surfaces, OneByOneHasPitchFourAndZeroBytes) {
  ShimSurface* s = Keep(Offscreen(1, 1));
  DDSURFACEDESC2 desc{};
  desc.dwSize = 136;
  ASSERT_EQ(s->table->Lock(s, nullptr, &desc, 0, nullptr), 0);
  EXPECT_EQ(desc.lPitch, 4);
  EXPECT_EQ(Bytes(s), std::vector<uint8_t>(4, 0));
  EXPECT_EQ(desc.lpSurface, s->pixels);
  EXPECT_EQ(s->table->Unlock(s, nullptr), 0);
}

// What the game writes below 4 GB is what the memory DC sees, both ways.
TEST_F(Surfaces, GameViewLiesBelow4GBAndSharesItsBytesWithTheDcView) {
  ShimSurface* s = Keep(Offscreen(10, 3));
  EXPECT_LT(reinterpret_cast<uintptr_t>(s->pixels) + 12 * 3, 0x100000000ull);
  HDC dc = nullptr;
  ASSERT_EQ(s->table->GetDC(s, &dc), 0);
  uint8_t* dcBits = OsMemoryDcOf(dc)->bitmap->bits;
  ASSERT_NE(dcBits, nullptr);
  EXPECT_NE(dcBits, s->pixels);
  Row(s, 2)[9] = 0xAB;
  EXPECT_EQ(dcBits[2 * 12 + 9], 0xAB);
  dcBits[5] = 0x42;
  EXPECT_EQ(s->pixels[5], 0x42);
  RGBQUAD grey[256];
  ASSERT_EQ(GetDIBColorTable(dc, 0, 256, grey), 256u);
  EXPECT_EQ(grey[77].rgbRed, 77);
  EXPECT_EQ(grey[77].rgbBlue, 77);
  HDC second = nullptr;
  EXPECT_EQ(s->table->GetDC(s, &second), DDERR_DCALREADYCREATED);
  EXPECT_EQ(s->table->ReleaseDC(s, second), E_INVALIDARG);
  EXPECT_EQ(s->table->ReleaseDC(s, dc), 0);
  EXPECT_EQ(s->deviceContext, nullptr);
}

TEST_F(Surfaces, DcColourTableFollowsTheEffectivePalette) {
  ShimSurface* primary = Keep(Primary());
  ShimSurface* s = Keep(Offscreen(4, 4));
  ShimPalette* palette = Palette(3);
  ASSERT_EQ(primary->table->SetPalette(primary, palette), 0);
  palette->table->Release(palette);  // the primary holds its own reference
  HDC dc = nullptr;
  ASSERT_EQ(s->table->GetDC(s, &dc), 0);
  RGBQUAD table[256];
  GetDIBColorTable(dc, 0, 256, table);
  EXPECT_EQ(table[10].rgbRed, 13);
  EXPECT_EQ(table[10].rgbGreen, 245);
  EXPECT_EQ(table[10].rgbBlue, 3);
  // Nearest by squared distance: entry 10 exactly; ties go to the lower index.
  EXPECT_EQ(OsNearestColorIndex(dc, 13 | 245 << 8 | 3 << 16), 10);
  SetDIBColorTable(dc, 200, 1, &table[10]);
  EXPECT_EQ(OsNearestColorIndex(dc, 13 | 245 << 8 | 3 << 16), 10);
  EXPECT_EQ(s->table->ReleaseDC(s, dc), 0);
}

TEST_F(Surfaces, BltFastThatDoesNotFitCopiesNothing) {
  ShimSurface* destination = Keep(Offscreen(800, 20));
  ShimSurface* source = Keep(Offscreen(10, 10));
  Fill(source, 1);
  std::vector<uint8_t> before = Bytes(destination);
  struct Case {
    DWORD x, y;
    RECT rect;
    bool whole;
  } cases[] = {{795, 0, {}, true},      {790, 11, {}, true},        {0, 0, {0, 0, 11, 10}, false},
               {0, 0, {5, 0, 5, 10}, false}, {0, 0, {-1, 0, 4, 4}, false}, {0xFFFFFFFF, 0, {}, true}};
  for (const Case& c : cases) {
    RECT r = c.rect;
    EXPECT_EQ(destination->table->BltFast(destination, c.x, c.y, source, c.whole ? nullptr : &r, 0x10),
              DDERR_INVALIDRECT)
        << c.x;
  }
  EXPECT_EQ(destination->table->BltFast(destination, 0, 0, source, nullptr, DDBLTFAST_SRCCOLORKEY), E_INVALIDARG);
  EXPECT_EQ(Bytes(destination), before);
  EXPECT_EQ(destination->table->BltFast(destination, 790, 10, source, nullptr, 0x10), 0);
  EXPECT_EQ(Row(destination, 19)[799], Row(source, 9)[9]);
  EXPECT_EQ(destination->table->BltFast(destination, 0, 0, reinterpret_cast<ShimSurface*>(draw_), nullptr, 0),
            DDERR_INVALIDOBJECT);
}

TEST_F(Surfaces, KeyedCopiesLeaveTheKeyRangeUntouched) {
  ShimSurface* destination = Keep(Offscreen(8, 1));
  ShimSurface* source = Keep(Offscreen(8, 1));
  const uint8_t sourceRow[8] = {0, 3, 4, 5, 6, 7, 0, 9};
  memcpy(Row(source, 0), sourceRow, 8);
  struct Case {
    DWORD low, high;
    uint8_t expected[8];
  } cases[] = {{0, 0, {0xEE, 3, 4, 5, 6, 7, 0xEE, 9}},
               {4, 6, {0, 3, 0xEE, 0xEE, 0xEE, 7, 0, 9}},
               {5, 3, {0, 3, 4, 0xEE, 6, 7, 0, 9}}};  // high below low: 5..5
  for (const Case& c : cases) {
    memset(Row(destination, 0), 0xEE, 8);
    SetKey(source, c.low, c.high);
    ASSERT_EQ(destination->table->BltFast(destination, 0, 0, source, nullptr, DDBLTFAST_SRCCOLORKEY), 0);
    EXPECT_EQ(std::vector<uint8_t>(Row(destination, 0), Row(destination, 0) + 8),
              std::vector<uint8_t>(c.expected, c.expected + 8))
        << c.low;
  }
  DDCOLORKEY key{};
  ASSERT_EQ(source->table->GetColorKey(source, DDCKEY_SRCBLT, &key), 0);
  EXPECT_EQ(key.dwColorSpaceLowValue, 5u);
  EXPECT_EQ(key.dwColorSpaceHighValue, 5u);
  EXPECT_EQ(source->table->SetColorKey(source, DDCKEY_SRCBLT, nullptr), 0);
  EXPECT_EQ(source->table->GetColorKey(source, DDCKEY_SRCBLT, &key), DDERR_NOCOLORKEY);
  EXPECT_EQ(source->table->SetColorKey(source, 2, &key), E_NOTIMPL);
  EXPECT_EQ(source->table->GetColorKey(source, 2, &key), E_INVALIDARG);
}

// Every width up to 70 from and to every alignment, with keys from one
// index to the whole range (and ranges no byte falls in), matches the byte
// loop; the buffers are exactly as long as the rows, so a read or write
// past either end shows in the sanitizer build.
TEST_F(Surfaces, KeyedRowsMatchTheByteLoopAtEveryWidthAndAlignment) {
  const uint32_t keys[][2] = {{0, 0}, {255, 255}, {0, 255}, {140, 143}, {1, 254}, {37, 200}, {200, 100}, {300, 400}};
  const size_t offsets[] = {0, 1, 3, 8, 15};
  std::mt19937 random(2027);
  for (uint32_t w = 1; w <= 70; ++w)
    for (size_t from : offsets)
      for (size_t to : offsets)
        for (const auto& key : keys) {
          std::vector<uint8_t> source(from + w), destination(to + w);
          KeyedBytes(random, source.data(), source.size(), key[0], key[1]);
          for (uint8_t& b : destination) b = static_cast<uint8_t>(random());
          std::vector<uint8_t> expected = destination;
          CopyKeyedByBytes(expected.data() + to, source.data() + from, w, key[0], key[1]);
          CopyRow(destination.data() + to, source.data() + from, w, 1, key[0], key[1]);
          ASSERT_EQ(destination, expected)
              << "width " << w << " from +" << from << " to +" << to << ", key " << key[0] << ".." << key[1];
        }
}

// The same through BltFast, rows of a rectangle at odd columns of both
// surfaces: only the rectangle's keyed bytes change.
TEST_F(Surfaces, KeyedBltFastMatchesTheByteLoopOverItsRows) {
  ShimSurface* source = Keep(Offscreen(90, 4));
  ShimSurface* destination = Keep(Offscreen(101, 6));
  std::mt19937 random(11);
  for (int y = 0; y < 4; ++y) KeyedBytes(random, Row(source, y), 90, 140, 143);
  SetKey(source, 140, 143);
  for (uint32_t w = 1; w <= 70; ++w)
    for (LONG left : {0, 1, 7, 13})
      for (DWORD x : {0u, 3u, 9u, 29u}) {
        for (int i = 0; i < destination->pitch * destination->height; ++i)
          destination->pixels[i] = static_cast<uint8_t>(random());
        std::vector<uint8_t> expected = Bytes(destination);
        for (int m = 0; m < 4; ++m)
          CopyKeyedByBytes(expected.data() + (1 + m) * destination->pitch + x, Row(source, m) + left, w, 140, 143);
        RECT r = {left, 0, left + static_cast<LONG>(w), 4};
        ASSERT_EQ(destination->table->BltFast(destination, x, 1, source, &r, DDBLTFAST_SRCCOLORKEY | DDBLTFAST_WAIT),
                  0);
        ASSERT_EQ(Bytes(destination), expected) << "width " << w << " from column " << left << " to " << x;
      }
}

// A keyed copy that crosses any edge of its source or its destination is
// not cut to fit: it fails whole and copies nothing, as an unkeyed one does.
TEST_F(Surfaces, KeyedBltFastAcrossAnyEdgeCopiesNothing) {
  ShimSurface* destination = Keep(Offscreen(40, 30));
  ShimSurface* source = Keep(Offscreen(20, 10));
  Fill(source, 3);
  SetKey(source, 0, 40);
  Fill(destination, 9);
  std::vector<uint8_t> before = Bytes(destination);
  struct Case {
    const char* name;
    RECT rect;
    DWORD x, y;
  } cases[] = {
      {"source left", {-1, 0, 8, 8}, 0, 0},
      {"source right", {12, 0, 21, 8}, 0, 0},
      {"source top", {0, -1, 8, 8}, 0, 0},
      {"source bottom", {0, 2, 8, 11}, 0, 0},
      {"source top left", {-2, -2, 8, 8}, 0, 0},
      {"source bottom right", {12, 2, 21, 11}, 0, 0},
      {"source wholly right", {20, 0, 28, 8}, 0, 0},
      {"destination right", {0, 0, 8, 8}, 33, 0},
      {"destination bottom", {0, 0, 8, 8}, 0, 23},
      {"destination bottom right", {0, 0, 8, 8}, 33, 23},
      {"destination wholly right", {0, 0, 8, 8}, 41, 0},
      {"destination wholly below", {0, 0, 8, 8}, 0, 31},
      {"destination left of 0", {0, 0, 8, 8}, 0xFFFFFFFF, 0},
      {"destination above 0", {0, 0, 8, 8}, 0, 0xFFFFFFFE},
  };
  for (const Case& c : cases)
    for (DWORD flags : {DDBLTFAST_SRCCOLORKEY | DDBLTFAST_WAIT, DWORD{DDBLTFAST_WAIT}}) {
      RECT r = c.rect;
      EXPECT_EQ(destination->table->BltFast(destination, c.x, c.y, source, &r, flags), DDERR_INVALIDRECT)
          << c.name << " flags " << flags;
    }
  EXPECT_EQ(Bytes(destination), before);
  // Touching the bottom right corner exactly fits.
  RECT r = {12, 2, 20, 10};
  ASSERT_EQ(destination->table->BltFast(destination, 32, 22, source, &r, DDBLTFAST_SRCCOLORKEY), 0);
  EXPECT_EQ(Row(destination, 29)[39], Row(source, 9)[19]);
}

// A copy within one surface reads every byte as it was before the copy,
// keyed or not, however long the rows.
TEST_F(Surfaces, OverlappingCopiesWithinOneSurfaceMatchACopyThroughABuffer) {
  struct Case {
    int width;
    RECT rect;
    DWORD x, y;
    DWORD flags;
  } cases[] = {
      {40, {0, 0, 40, 10}, 0, 5, 0},                                 // rows 0..9 down to 5
      {40, {0, 0, 40, 10}, 0, 5, DDBLTFAST_SRCCOLORKEY},
      {40, {0, 5, 30, 15}, 4, 0, DDBLTFAST_SRCCOLORKEY},             // up and right
      {5000, {0, 0, 4990, 2}, 7, 0, DDBLTFAST_SRCCOLORKEY},          // long rows, destination right
      {5000, {9, 0, 5000, 2}, 0, 0, DDBLTFAST_SRCCOLORKEY},          // long rows, destination left
      {5000, {0, 0, 4990, 2}, 7, 0, 0},
  };
  for (const Case& c : cases) {
    ShimSurface* s = Offscreen(static_cast<DWORD>(c.width), 20);
    Fill(s, 5);
    SetKey(s, 0, 40);
    std::vector<uint8_t> original = Bytes(s);
    std::vector<uint8_t> expected = original;
    for (LONG m = 0; m < c.rect.bottom - c.rect.top; ++m)
      for (LONG i = 0; i < c.rect.right - c.rect.left; ++i) {
        uint8_t b = original[(c.rect.top + m) * s->pitch + c.rect.left + i];
        if (c.flags == 0 || b > 40) expected[(c.y + m) * s->pitch + c.x + i] = b;
      }
    RECT r = c.rect;
    ASSERT_EQ(s->table->BltFast(s, c.x, c.y, s, &r, c.flags), 0);
    EXPECT_EQ(Bytes(s), expected) << c.width << " to " << c.x << "," << c.y << " flags " << c.flags;
    s->table->Release(s);
  }
}

TEST_F(Surfaces, ColourFillClipsAndNeedsItsFlag) {
  ShimSurface* s = Keep(Offscreen(30, 30));
  DDBLTFX fx{};
  fx.dwSize = 100;
  fx.dwFillColor = 0x1234;
  RECT r = {-10, -10, 20, 20};
  ASSERT_EQ(s->table->Blt(s, &r, nullptr, nullptr, DDBLT_COLORFILL, &fx), 0);
  for (int y = 0; y < 30; ++y)
    for (int x = 0; x < 30; ++x) ASSERT_EQ(Row(s, y)[x], x < 20 && y < 20 ? 0x34 : 0) << x << "," << y;
  EXPECT_EQ(s->table->Blt(s, nullptr, nullptr, nullptr, 0, &fx), E_NOTIMPL);
  fx.dwSize = 96;
  EXPECT_EQ(s->table->Blt(s, nullptr, nullptr, nullptr, DDBLT_COLORFILL, &fx), E_INVALIDARG);
  RECT empty = {5, 5, 5, 9};
  fx.dwSize = 100;
  EXPECT_EQ(s->table->Blt(s, &empty, nullptr, nullptr, DDBLT_COLORFILL, &fx), 0);
}

TEST_F(Surfaces, LockPointsIntoThePixelsAndUnlockCounts) {
  ShimSurface* s = Keep(Offscreen(64, 64));
  DDSURFACEDESC2 desc{};
  desc.dwSize = 136;
  RECT r = {10, 20, 30, 40};
  ASSERT_EQ(s->table->Lock(s, &r, &desc, 0, nullptr), 0);
  EXPECT_EQ(desc.lpSurface, s->pixels + 20 * 64 + 10);
  DDSURFACEDESC2 now{};
  now.dwSize = 136;
  ASSERT_EQ(s->table->GetSurfaceDesc(s, &now), 0);
  EXPECT_EQ(now.lpSurface, s->pixels);
  RECT bad[] = {{0, 0, 65, 1}, {5, 0, 5, 1}, {0, -1, 1, 1}, {0, 3, 1, 2}};
  for (RECT& b : bad) EXPECT_EQ(s->table->Lock(s, &b, &desc, 0, nullptr), DDERR_INVALIDRECT);
  desc.dwSize = 100;
  EXPECT_EQ(s->table->Lock(s, nullptr, &desc, 0, nullptr), E_INVALIDARG);
  EXPECT_EQ(s->table->Unlock(s, nullptr), 0);
  EXPECT_EQ(s->table->Unlock(s, nullptr), DDERR_NOTLOCKED);
  ASSERT_EQ(s->table->GetSurfaceDesc(s, &now), 0);
  EXPECT_EQ(now.lpSurface, nullptr);
}

TEST_F(Surfaces, FlipSwapsTheMemoryAndRepointsThePresenter) {
  ShimSurface* primary = Keep(Primary());
  ShimSurface* back = primary->attached;
  ShimSurface* offscreen = Keep(Offscreen(4, 4));
  uint8_t* front = primary->pixels;
  uint8_t* behind = back->pixels;
  Row(back, 0)[0] = 9;
  Row(primary, 0)[0] = 4;
  PresentState state{};
  PresentReadState(&state);
  EXPECT_EQ(state.bits, front);
  ASSERT_EQ(primary->table->Flip(primary, nullptr, 0), 0);
  EXPECT_EQ(primary->pixels, behind);
  EXPECT_EQ(back->pixels, front);
  EXPECT_EQ(Row(primary, 0)[0], 9);
  EXPECT_EQ(Row(back, 0)[0], 4);  // nothing is copied
  PresentReadState(&state);
  EXPECT_EQ(state.surface, primary);
  EXPECT_EQ(state.bits, behind);
  EXPECT_EQ(state.width, 800u);
  EXPECT_EQ(state.pitch, 800);
  EXPECT_EQ(primary->table->Flip(primary, back, 0), 0);
  EXPECT_EQ(primary->table->Flip(primary, offscreen, 0), E_INVALIDARG);
  EXPECT_EQ(offscreen->table->Flip(offscreen, nullptr, 0), DDERR_NOTFLIPPABLE);
}

TEST_F(Surfaces, OnlyThePrimarysOwnPaletteIsPublished) {
  ShimSurface* primary = Keep(Primary());
  ShimSurface* back = primary->attached;
  ShimPalette* own = Palette(1);
  ShimPalette* other = Palette(2);
  ShimPalette* got = reinterpret_cast<ShimPalette*>(1);
  EXPECT_EQ(primary->table->GetPalette(primary, &got), DDERR_NOPALETTEATTACHED);
  EXPECT_EQ(got, nullptr);
  PresentState state{};
  PresentReadState(&state);
  EXPECT_EQ(state.colours[4 * 9 + 2], 9);  // the grey ramp
  ASSERT_EQ(back->table->SetPalette(back, other), 0);
  PALETTEENTRY red = {200, 0, 0, 0};
  ASSERT_EQ(other->table->SetEntries(other, 0, 9, 1, &red), 0);
  PresentReadState(&state);
  EXPECT_EQ(state.colours[4 * 9 + 2], 9);
  ASSERT_EQ(primary->table->SetPalette(primary, own), 0);
  PresentReadState(&state);
  EXPECT_EQ(state.colours[4 * 9 + 2], 10);  // red of entry 9 in palette 1
  EXPECT_EQ(state.colours[4 * 9 + 1], 246);
  ASSERT_EQ(own->table->SetEntries(own, 0, 9, 1, &red), 0);
  PresentReadState(&state);
  EXPECT_EQ(state.colours[4 * 9 + 2], 200);
  EXPECT_EQ(state.colours[4 * 9 + 1], 0);
  PALETTEENTRY read[2];
  EXPECT_EQ(own->table->GetEntries(own, 0, 255, 2, read), E_INVALIDARG);
  EXPECT_EQ(own->table->GetEntries(own, 0, 257, 0, read), E_INVALIDARG);
  ASSERT_EQ(own->table->GetEntries(own, 0, 8, 2, read), 0);
  EXPECT_EQ(read[1].peRed, 200);
  ASSERT_EQ(primary->table->GetPalette(primary, &got), 0);
  EXPECT_EQ(got, own);
  EXPECT_EQ(own->count, 3);  // ours, the primary's, GetPalette's
  got->table->Release(got);
  own->table->Release(own);
  other->table->Release(other);
  EXPECT_EQ(primary->table->SetPalette(primary, reinterpret_cast<ShimPalette*>(back)), DDERR_INVALIDOBJECT);
}

TEST_F(Surfaces, BackBufferLivesWithItsPrimary) {
  ShimSurface* primary = Primary();
  DDSCAPS2 caps = {DDSCAPS_BACKBUFFER, 0, 0, 0};
  ShimSurface* back = nullptr;
  ASSERT_EQ(primary->table->GetAttachedSurface(primary, &caps, &back), 0);
  EXPECT_EQ(back, primary->attached);
  EXPECT_EQ(back->table->Release(back), 1u);
  EXPECT_EQ(back->table->Release(back), 0u);
  EXPECT_EQ(back->magic, kSurfaceMagic);  // still alive
  caps.dwCaps = 0;
  EXPECT_EQ(primary->table->GetAttachedSurface(primary, &caps, &back), DDERR_NOTFOUND);
  ShimDrawDevice* device = draw_->owner;
  ReleaseFaces();
  EXPECT_EQ(device->children, 2);
  EXPECT_EQ(primary->table->Release(primary), 0u);
  PresentState state{};
  PresentReadState(&state);
  EXPECT_EQ(state.bits, nullptr);
  EXPECT_EQ(log_.Count("ddraw: device released"), 1);
}

// The live list holds 1024; more surfaces work unlisted, and no descriptor
// stays open per surface.
TEST_F(Surfaces, ManySurfacesWorkAndKeepDescriptorsBounded) {
  int before = OpenDescriptors();
  for (int i = 0; i < kLiveSurfaceLimit + 6; ++i) ASSERT_NE(Keep(Offscreen(4, 2)), nullptr) << i;
  EXPECT_EQ(LiveCount(), kLiveSurfaceLimit);
  EXPECT_LE(OpenDescriptors(), before);
  ShimSurface* last = made_.back();
  EXPECT_EQ(ShimSurfaceFromPixels(last->pixels), nullptr);
  EXPECT_EQ(ShimSurfaceFromPixels(made_[3]->pixels + 7), made_[3]);
  EXPECT_EQ(ShimSurfaceFromPixels(made_[3]->pixels + 8), nullptr);
  DDBLTFX fx{};
  fx.dwSize = 100;
  fx.dwFillColor = 6;
  ASSERT_EQ(last->table->Blt(last, nullptr, nullptr, nullptr, DDBLT_COLORFILL, &fx), 0);
  ASSERT_EQ(made_[0]->table->BltFast(made_[0], 0, 0, last, nullptr, 0), 0);
  EXPECT_EQ(Row(made_[0], 1)[3], 6);
  uint8_t* pixels = nullptr;
  int32_t pitch = 0, width = 0, height = 0;
  EXPECT_EQ(ShimSurfaceInfo(last, &pixels, &pitch, &width, &height), 1);
  EXPECT_EQ(pitch, 4);
  EXPECT_EQ(ShimSurfaceInfo(draw_, &pixels, &pitch, &width, &height), 0);
}
