// The RLE blitters against a per-pixel reference written from the rule for
// which pixels are written: stream row r, column c goes to x + c (or
// x + width - 1 - c mirrored in x) and y + r (or y + height - 1 - r), and
// only inside the clip rectangle.
#include <gtest/gtest.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstring>
#include <random>
#include <vector>

#include "fixtures/rle_writer.h"
#include "gfx/image_vars.h"
#include "gfx/rle_blit.h"
#include "gfx/rle_stream.h"

namespace {

constexpr int kBorder = 5;

enum RefOp { kRefDraw, kRefSourceRow, kRefDestRow, kRefFill, kRefColourRow };

// A destination of width x height inside a border that must never change.
struct Canvas {
  int width, height, pitch;
  std::vector<uint8_t> bytes;
  Canvas(int w, int h, uint32_t seed) : width(w), height(h), pitch(w + 2 * kBorder + 3) {
    bytes.resize(static_cast<size_t>(pitch) * (h + 2 * kBorder));
    std::mt19937 random(seed);
    for (auto& b : bytes) b = static_cast<uint8_t>(random());
  }
  uint8_t* Origin() { return bytes.data() + kBorder * pitch + kBorder; }
  uint8_t& At(int x, int y) { return Origin()[y * pitch + x]; }
  DDSURFACEDESC2 Desc() {
    DDSURFACEDESC2 d{};
    d.dwSize = sizeof d;
    d.lpSurface = Origin();
    d.lPitch = pitch;
    d.dwWidth = static_cast<DWORD>(width);
    d.dwHeight = static_cast<DWORD>(height);
    return d;
  }
};

struct Draw {
  const std::vector<uint8_t>* stream;
  int width, height, x, y;
  RECT clip;  // already inside the canvas
  const uint8_t* table;
  uint8_t index;
};

uint8_t RefPixel(RefOp op, const Draw& d, uint8_t v, uint8_t old) {
  switch (op) {
    case kRefDraw: return v;
    case kRefSourceRow: return d.table[v * 256 + old];
    case kRefDestRow: return d.table[old * 256 + v];
    case kRefFill: return d.index;
    case kRefColourRow: return d.table[d.index * 256 + old];
  }
  return old;
}

void Reference(Canvas* canvas, RefOp op, int mirror, const Draw& d) {
  const std::vector<uint8_t>& s = *d.stream;
  int r = 0, c = 0;
  for (size_t at = 0; at < s.size();) {
    uint8_t code = s[at++];
    if (code == 0) return;
    if (code == 128) {
      ++r;
      c = 0;
    } else if (code > 128) {
      c += code - 128;
    } else {
      for (int i = 0; i < code; ++i, ++c) {
        uint8_t v = s[at++];
        if (c >= d.width || r >= d.height) continue;
        int X = (mirror & 1) ? d.x + d.width - 1 - c : d.x + c;
        int Y = (mirror & 2) ? d.y + d.height - 1 - r : d.y + r;
        if (X < d.clip.left || X > d.clip.right || Y < d.clip.top || Y > d.clip.bottom) continue;
        canvas->At(X, Y) = RefPixel(op, d, v, canvas->At(X, Y));
      }
    }
  }
}

using LockedCall = void (*)(const DDSURFACEDESC2*, const RECT*, const OriginalSpriteFrame*, int32_t, int32_t,
                            const uint8_t*, uint8_t);

struct BlitCase {
  const char* name;
  RefOp op;
  int mirror;
  LockedCall call;
};

const BlitCase kLockedCases[] = {
    {"draw", kRefDraw, 0,
     [](const DDSURFACEDESC2* l, const RECT* c, const OriginalSpriteFrame* f, int32_t x, int32_t y, const uint8_t*,
        uint8_t) { DrawRleFrameToLockedBuffer(l, c, f, x, y); }},
    {"draw x", kRefDraw, 1,
     [](const DDSURFACEDESC2* l, const RECT* c, const OriginalSpriteFrame* f, int32_t x, int32_t y, const uint8_t*,
        uint8_t) { DrawRleFrameReverseXToLockedBuffer(l, c, f, x, y); }},
    {"draw y", kRefDraw, 2,
     [](const DDSURFACEDESC2* l, const RECT* c, const OriginalSpriteFrame* f, int32_t x, int32_t y, const uint8_t*,
        uint8_t) { DrawRleFrameReverseYToLockedBuffer(l, c, f, x, y); }},
    {"draw xy", kRefDraw, 3,
     [](const DDSURFACEDESC2* l, const RECT* c, const OriginalSpriteFrame* f, int32_t x, int32_t y, const uint8_t*,
        uint8_t) { DrawRleFrameReverseXYToLockedBuffer(l, c, f, x, y); }},
    {"composite", kRefSourceRow, 0,
     [](const DDSURFACEDESC2* l, const RECT* c, const OriginalSpriteFrame* f, int32_t x, int32_t y,
        const uint8_t* t, uint8_t) { CompositeRleFrameToLockedBuffer(l, c, f, x, y, t); }},
    {"composite x", kRefDestRow, 1,
     [](const DDSURFACEDESC2* l, const RECT* c, const OriginalSpriteFrame* f, int32_t x, int32_t y,
        const uint8_t* t, uint8_t) { CompositeRleReverseXToLockedBuffer(l, c, f, x, y, t); }},
    {"composite y", kRefDestRow, 2,
     [](const DDSURFACEDESC2* l, const RECT* c, const OriginalSpriteFrame* f, int32_t x, int32_t y,
        const uint8_t* t, uint8_t) { CompositeRleReverseYToLockedBuffer(l, c, f, x, y, t); }},
    {"composite xy", kRefDestRow, 3,
     [](const DDSURFACEDESC2* l, const RECT* c, const OriginalSpriteFrame* f, int32_t x, int32_t y,
        const uint8_t* t, uint8_t) { CompositeRleReverseXYToLockedBuffer(l, c, f, x, y, t); }},
    {"mask", kRefFill, 0,
     [](const DDSURFACEDESC2* l, const RECT* c, const OriginalSpriteFrame* f, int32_t x, int32_t y, const uint8_t*,
        uint8_t i) { FillRleFrameMaskToLockedBuffer(l, c, f, x, y, i); }},
    {"composite mask", kRefColourRow, 0,
     [](const DDSURFACEDESC2* l, const RECT* c, const OriginalSpriteFrame* f, int32_t x, int32_t y,
        const uint8_t* t, uint8_t i) { CompositeRleMaskToLockedBuffer(l, c, f, x, y, i, t); }},
};

std::vector<uint8_t> RandomTable(uint32_t seed) {
  std::vector<uint8_t> table(65536);
  std::mt19937 random(seed);
  for (auto& b : table) b = static_cast<uint8_t>(random());
  return table;
}

OriginalSpriteFrame RleFrame(const std::vector<uint8_t>& stream, int width, int height) {
  OriginalSpriteFrame f{};
  f.stream = const_cast<uint8_t*>(stream.data());
  f.width = static_cast<uint32_t>(width);
  f.height = static_cast<uint32_t>(height);
  return f;
}

// Runs one case on a fresh canvas and on the reference; 1 when they agree
// byte for byte, border included.
// The blitter reads the stream from bytes when given (a copy of d.stream).
::testing::AssertionResult Compare(const BlitCase& c, const Draw& d, const RECT* clip, int cw, int ch,
                                   uint32_t seed, const uint8_t* bytes = nullptr) {
  Canvas got(cw, ch, seed), want(cw, ch, seed);
  OriginalSpriteFrame frame = RleFrame(*d.stream, d.width, d.height);
  if (bytes != nullptr) frame.stream = const_cast<uint8_t*>(bytes);
  DDSURFACEDESC2 desc = got.Desc();
  c.call(&desc, clip, &frame, d.x, d.y, d.table, d.index);
  Reference(&want, c.op, c.mirror, d);
  for (size_t i = 0; i < got.bytes.size(); ++i)
    if (got.bytes[i] != want.bytes[i]) {
      int row = static_cast<int>(i) / got.pitch - kBorder, col = static_cast<int>(i) % got.pitch - kBorder;
      return ::testing::AssertionFailure() << c.name << ": pixel (" << col << ", " << row << ") is "
                                           << int(got.bytes[i]) << ", want " << int(want.bytes[i]);
    }
  return ::testing::AssertionSuccess();
}

RECT CutToCanvas(const RECT& r, int w, int h) {
  return {std::max<LONG>(r.left, 0), std::max<LONG>(r.top, 0), std::min<LONG>(r.right, w - 1),
          std::min<LONG>(r.bottom, h - 1)};
}

TEST(RleBlit, EveryOperationAndModeMatchesTheReferenceOnRandomStreams) {
  std::vector<uint8_t> table = RandomTable(7);
  for (uint32_t seed = 0; seed < 400; ++seed) {
    std::mt19937 random(seed);
    int w = 1 + random() % 12, h = 1 + random() % 10, cw = 16, ch = 14;
    RleEncodeOptions options;
    options.maxRun = 1 + random() % 6;
    options.endLastRow = random() % 2;
    options.trimRowEnds = random() % 2;
    options.rows = random() % 4 == 0 ? static_cast<int>(random() % h) : -1;
    std::vector<uint8_t> stream = WriteRleStream(RandomRlePixels(seed, w, h, 60), options);
    int x = static_cast<int>(random() % (cw + 2 * w)) - w - 1;
    int y = static_cast<int>(random() % (ch + 2 * h)) - h - 1;
    RECT clip = {static_cast<LONG>(random() % 8) - 2, static_cast<LONG>(random() % 8) - 2,
                 static_cast<LONG>(4 + random() % 16), static_cast<LONG>(4 + random() % 14)};
    bool nullClip = random() % 6 == 0;
    RECT cut = nullClip ? RECT{0, 0, cw - 1, ch - 1} : CutToCanvas(clip, cw, ch);
    Draw d = {&stream, w, h, x, y, cut, table.data(), static_cast<uint8_t>(random())};
    for (const BlitCase& c : kLockedCases)
      ASSERT_TRUE(Compare(c, d, nullClip ? nullptr : &clip, cw, ch, seed)) << "seed " << seed;
  }
}

// Wide frames with long literal runs: every run length from 1 to 127, each
// copied without touching a pixel beside it.
TEST(RleBlit, LongRunsMatchTheReferenceInEveryOperationAndMode) {
  std::vector<uint8_t> table = RandomTable(11);
  for (uint32_t seed = 0; seed < 160; ++seed) {
    std::mt19937 random(seed);
    int w = 1 + random() % 300, h = 1 + random() % 3, cw = 320, ch = 6;
    RleEncodeOptions options;
    options.maxRun = 1 + static_cast<int>(seed % 127);
    std::vector<uint8_t> stream = WriteRleStream(RandomRlePixels(seed, w, h, seed % 2 ? 100 : 97), options);
    int x = static_cast<int>(random() % (cw - w + 8)) - 4;
    RECT clip = {0, 0, cw - 1, ch - 1};
    if (seed % 3 == 0) clip.left = static_cast<LONG>(random() % 40), clip.right = cw - 1 - random() % 40;
    Draw d = {&stream, w, h, x, 1, CutToCanvas(clip, cw, ch), table.data(), static_cast<uint8_t>(random())};
    for (const BlitCase& c : kLockedCases) ASSERT_TRUE(Compare(c, d, &clip, cw, ch, seed)) << "seed " << seed;
  }
}

// A copy of bytes whose last byte is the last one before an unmapped page:
// reading one byte past the stream faults.
struct GuardedCopy {
  uint8_t* map = nullptr;
  size_t size = 0;
  const uint8_t* bytes = nullptr;
  explicit GuardedCopy(const std::vector<uint8_t>& from) {
    size_t page = static_cast<size_t>(sysconf(_SC_PAGESIZE));
    size_t data = (from.size() + page - 1) / page * page;
    size = data + page;
    void* p = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (p == MAP_FAILED) return;
    map = static_cast<uint8_t*>(p);
    mprotect(map + data, page, PROT_NONE);
    bytes = map + data - from.size();
    memcpy(const_cast<uint8_t*>(bytes), from.data(), from.size());
  }
  ~GuardedCopy() {
    if (map != nullptr) munmap(map, size);
  }
};

// Frames wholly inside the clip, touching it on every side, so every row's
// last run ends on the clip's right edge: a run of every length class there,
// gaps split in two, and streams that end on the last byte of their memory
// (after a row end, after a literal and after a gap).
TEST(RleBlit, WholeFramesInsideTheClipMatchTheReferenceUpToTheEdgeAndTheStreamEnd) {
  constexpr int kW = 140;
  const int lastRuns[] = {1, 2, 3, 4, 5, 7, 8, 9, 15, 16, 17, 31, 32, 33, 63, 64, 65, 100, 127};
  RlePixels rows;
  for (int n : lastRuns) {
    std::vector<int> row(kW, -1);
    row[0] = 10, row[1] = 11;
    for (int i = kW - n - 4; i < kW - n - 1; ++i) row[i] = i & 0xFF;
    for (int i = kW - n; i < kW; ++i) row[i] = (i * 7 + n) & 0xFF;
    rows.push_back(row);
  }
  rows.emplace_back(kW, -1);  // the last row: a literal, then transparent
  int rowCount = static_cast<int>(rows.size());
  std::vector<uint8_t> table = RandomTable(5);
  // The stream ends after a row end (in a frame one row taller, where the
  // next row starts on that end), after a literal, after a gap.
  struct Ending {
    const char* what;
    RleEncodeOptions options;
    int extraRows;
  } const endings[] = {{"row end", {}, 1}, {"literal", {127, false, true, -1}, 0}, {"gap", {127, false, false, -1}, 0}};
  for (const Ending& e : endings)
    for (int tail : {3, 20}) {
      for (int i = 0; i < kW; ++i) rows.back()[i] = i < tail ? 9 : -1;
      std::vector<uint8_t> stream = WriteRleStream(rows, e.options);
      GuardedCopy copy(stream);
      ASSERT_NE(copy.bytes, nullptr);
      int h = rowCount + e.extraRows;
      RECT clip = {3, 2, 3 + kW - 1, 2 + h - 1};
      Draw d = {&stream, kW, h, 3, 2, clip, table.data(), 4};
      for (const BlitCase& c : kLockedCases)
        ASSERT_TRUE(Compare(c, d, &clip, kW + 6, h + 4, 8, copy.bytes))
            << "stream ending after a " << e.what << ", last literal " << tail;
    }
}

TEST(RleBlit, NamedEdgeCases) {
  // A row of 10 distinct pixels; the clip is the canvas unless a case says.
  RlePixels row10 = {{10, 11, 12, 13, 14, 15, 16, 17, 18, 19}};
  std::vector<uint8_t> ten = WriteRleStream(row10);
  std::vector<uint8_t> table = RandomTable(3);
  struct Case {
    const char* what;
    std::vector<uint8_t> stream;
    int w, h, x, y;
    RECT clip;
  };
  const Case cases[] = {
      {"x = -3 with clip left 0", ten, 10, 1, -3, 0, {0, 0, 15, 3}},
      {"touching the clip exactly", ten, 10, 1, 2, 1, {2, 1, 11, 1}},
      {"a run crossing the right edge", ten, 10, 1, 0, 0, {0, 0, 5, 3}},
      {"two runs, the first ending at the edge", {3, 1, 2, 3, 4, 5, 6, 7, 128, 0}, 7, 1, 0, 0, {0, 0, 2, 3}},
      {"two runs, the first ending at the left edge", {3, 1, 2, 3, 4, 5, 6, 7, 128, 0}, 7, 1, 0, 0, {4, 0, 9, 3}},
      {"an early end leaves later rows alone", {2, 9, 9, 128, 0}, 2, 3, 1, 1, {0, 0, 15, 7}},
  };
  for (const Case& k : cases) {
    RECT cut = CutToCanvas(k.clip, 16, 8);
    Draw d = {&k.stream, k.w, k.h, k.x, k.y, cut, table.data(), 0};
    for (const BlitCase& c : kLockedCases) EXPECT_TRUE(Compare(c, d, &k.clip, 16, 8, 1)) << k.what;
  }
  // The first: columns 3..9 at X 0..6; mirrored, columns 0..6 at X 6..0.
  Canvas canvas(16, 2, 0);
  OriginalSpriteFrame frame = RleFrame(ten, 10, 1);
  DDSURFACEDESC2 desc = canvas.Desc();
  RECT clip = {0, 0, 15, 1};
  DrawRleFrameToLockedBuffer(&desc, &clip, &frame, -3, 0);
  for (int X = 0; X < 7; ++X) EXPECT_EQ(canvas.At(X, 0), 13 + X);
  DrawRleFrameReverseXToLockedBuffer(&desc, &clip, &frame, -3, 1);
  for (int X = 0; X < 7; ++X) EXPECT_EQ(canvas.At(X, 1), 16 - X);
}

TEST(RleBlit, SourceRowTableDrawsForwardAndKeepsTheDestinationMirrored) {
  std::vector<uint8_t> table(65536);
  for (int s = 0; s < 256; ++s) memset(&table[s * 256], s, 256);
  std::vector<uint8_t> stream = WriteRleStream(RandomRlePixels(5, 6, 5, 80));
  OriginalSpriteFrame frame = RleFrame(stream, 6, 5);
  Canvas drawn(10, 8, 4), blended(10, 8, 4), mirrored(10, 8, 4);
  DDSURFACEDESC2 a = drawn.Desc(), b = blended.Desc(), c = mirrored.Desc();
  DrawRleFrameToLockedBuffer(&a, nullptr, &frame, 2, 1);
  CompositeRleFrameToLockedBuffer(&b, nullptr, &frame, 2, 1, table.data());
  EXPECT_EQ(drawn.bytes, blended.bytes);
  std::vector<uint8_t> before = mirrored.bytes;
  RECT clip = {0, 0, 9, 7};
  CompositeRleReverseXToLockedBuffer(&c, &clip, &frame, 2, 1, table.data());
  CompositeRleReverseYToLockedBuffer(&c, &clip, &frame, 2, 1, table.data());
  CompositeRleReverseXYToLockedBuffer(&c, &clip, &frame, 2, 1, table.data());
  EXPECT_EQ(mirrored.bytes, before);
}

TEST(RleBlit, CoresRunOnTheBlitStateAndHonourTheSkipFlag) {
  std::vector<uint8_t> stream = WriteRleStream({{1, 2, -1, 3}, {4, -1, 5, 6}});
  Canvas canvas(8, 4, 9);
  DDSURFACEDESC2 desc = canvas.Desc();
  memcpy(g_rleDrawSurface, &desc, sizeof desc);
  const int32_t clip[4] = {0, 0, 7, 3};
  memcpy(g_rleDrawClipRect, clip, sizeof clip);
  g_rleDrawStream = stream.data();
  g_rleDrawWidth = 4;
  g_rleDrawHeight = 2;
  g_rleDrawDestX = 1;
  g_rleDrawDestY = 1;
  g_rleDrawSkipFlag = 0x100;  // only the low byte counts
  DrawRleReverseXYCore();
  EXPECT_EQ(canvas.At(4, 2), 1);
  EXPECT_EQ(canvas.At(1, 1), 6);
  std::vector<uint8_t> after = canvas.bytes;
  g_rleDrawSkipFlag = 1;
  g_maskFillIndex = 77;
  DrawRleForwardXYCore();
  FillRleFrameMaskCore();
  DrawRleReverseXCore();
  DrawRleReverseYCore();
  EXPECT_EQ(canvas.bytes, after);
  g_rleDrawSkipFlag = 0;
  FillRleFrameMaskCore();
  EXPECT_EQ(canvas.At(1, 1), 77);
  EXPECT_EQ(canvas.At(3, 1), after[(kBorder + 1) * canvas.pitch + kBorder + 3]);  // transparent
}

TEST(RleBlit, NullTableOrStreamDrawsNothing) {
  std::vector<uint8_t> stream = WriteRleStream({{1, 2, 3}});
  OriginalSpriteFrame frame = RleFrame(stream, 3, 1);
  Canvas canvas(4, 2, 2);
  std::vector<uint8_t> before = canvas.bytes;
  DDSURFACEDESC2 desc = canvas.Desc();
  CompositeRleFrameToLockedBuffer(&desc, nullptr, &frame, 0, 0, nullptr);
  CompositeRleReverseXToLockedBuffer(&desc, nullptr, &frame, 0, 0, nullptr);
  CompositeRleMaskToLockedBuffer(&desc, nullptr, &frame, 0, 0, 3, nullptr);
  frame.stream = nullptr;
  DrawRleFrameToLockedBuffer(&desc, nullptr, &frame, 0, 0);
  DrawRleFrameToLockedBuffer(&desc, nullptr, nullptr, 0, 0);
  EXPECT_EQ(canvas.bytes, before);
}

// Damaged streams: rows wider than the frame, more rows than its height,
// inside the clip (where the unclipped walk would trust them) and across it.
TEST(RleBlit, DamagedStreamsNeverWriteOutsideFrameAndClip) {
  const std::vector<uint8_t> streams[] = {
      {20, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 128, 0},
      {2, 1, 2, 128, 2, 3, 4, 128, 2, 5, 6, 128, 2, 7, 8, 128, 2, 9, 9, 128, 0},
      {200, 2, 7, 7, 128, 0},
      {128, 128, 128, 128, 128, 3, 1, 1, 1, 0},
  };
  std::vector<uint8_t> table = RandomTable(1);
  for (const auto& stream : streams)
    for (RECT clip : {RECT{0, 0, 15, 9}, RECT{3, 2, 6, 4}}) {
      Draw d = {&stream, 3, 2, 4, 3, clip, table.data(), 9};
      for (const BlitCase& c : kLockedCases) EXPECT_TRUE(Compare(c, d, &clip, 16, 10, 3)) << c.name;
    }
}

TEST(RleStream, WellFormedStreamsAreTold) {
  struct Case {
    std::vector<uint8_t> stream;
    int w, h;
    int good;
  };
  const Case cases[] = {
      {{2, 1, 2, 128, 130, 128, 0}, 2, 2, 1},
      {{2, 1, 2, 0}, 2, 1, 1},
      {{0}, 0, 0, 1},
      {{3, 1, 2, 3, 128, 0}, 2, 1, 0},        // row wider than the frame
      {{1, 1, 128, 1, 1, 128, 0}, 1, 1, 0},  // a second row in a 1-row frame
      {{129, 129, 129, 128, 0}, 2, 1, 0},    // transparent pixels count too
      {{2, 1, 2, 128}, 2, 1, 0},             // no end code
      {{5, 1, 2}, 5, 1, 0},                  // the run's bytes are missing
  };
  for (const Case& c : cases)
    EXPECT_EQ(RleStreamIsWellFormed(c.stream.data(), c.stream.size(), c.w, c.h), c.good);
}

TEST(RleStream, ValidationEmptiesBadFramesOnly) {
  std::vector<uint8_t> blob = {2, 1, 2, 128, 0, 9, 1, 0};
  OriginalSpriteFrame frames[4] = {};
  frames[0] = RleFrame(blob, 2, 1);  // good
  frames[1] = RleFrame(blob, 1, 1);  // its row is too wide
  frames[2] = RleFrame(blob, 2, 1);
  frames[2].stream = blob.data() + 5;  // runs past the blob
  frames[3] = RleFrame(blob, 2, 1);
  frames[3].stream = blob.data() + 100;  // outside it
  EXPECT_EQ(RleValidateFrames(frames, 4, blob.data(), blob.size()), 3u);
  EXPECT_EQ(frames[0].width, 2u);
  for (int i = 1; i < 4; ++i) {
    EXPECT_EQ(frames[i].width, 0u);
    EXPECT_EQ(frames[i].stream, RleEmptyStream());
  }
}

}  // namespace
