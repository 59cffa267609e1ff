// The surface front ends of the blitters: the same pixels as their
// locked-buffer twins, and atlas frames copied as stored.
#include <cstring>
#include <random>

#include "fixtures/rle_writer.h"
#include "gfx/rle_blit.h"
#include "gfx/shadow_draw.h"
#include "gfx_fixture.h"

namespace {

class BlitSurface : public GfxTest {
 protected:
  // A copy of the surface's pixels with a description over it.
  struct Copy {
    std::vector<uint8_t> bytes;
    DDSURFACEDESC2 desc{};
  };
  static Copy CopyOf(ShimSurface* s) {
    Copy c;
    c.bytes.assign(s->pixels, s->pixels + static_cast<size_t>(s->pitch) * s->height);
    c.desc.dwSize = sizeof c.desc;
    c.desc.lpSurface = c.bytes.data();
    c.desc.lPitch = s->pitch;
    c.desc.dwWidth = static_cast<DWORD>(s->width);
    c.desc.dwHeight = static_cast<DWORD>(s->height);
    return c;
  }
  static void Randomize(ShimSurface* s, uint32_t seed) {
    std::mt19937 random(seed);
    for (int i = 0; i < s->pitch * s->height; ++i) s->pixels[i] = static_cast<uint8_t>(random());
  }
  static bool Same(ShimSurface* s, const Copy& c) {
    return memcmp(s->pixels, c.bytes.data(), c.bytes.size()) == 0;
  }
};

using SurfaceCall = void (*)(ShimSurface*, const RECT*, const OriginalSpriteFrame*, int32_t, int32_t, const uint8_t*);
using LockedCall = void (*)(const DDSURFACEDESC2*, const RECT*, const OriginalSpriteFrame*, int32_t, int32_t,
                            const uint8_t*);

struct Pair {
  const char* name;
  SurfaceCall surface;
  LockedCall locked;
};

const Pair kPairs[] = {
    {"draw", [](ShimSurface* s, const RECT* c, const OriginalSpriteFrame* f, int32_t x, int32_t y,
                const uint8_t*) { ShadowDrawSpriteFrameToDirectDrawSurface(s, c, f, x, y); },
     [](const DDSURFACEDESC2* l, const RECT* c, const OriginalSpriteFrame* f, int32_t x, int32_t y,
        const uint8_t*) { ShadowDrawRleFrameToLockedBuffer(l, c, f, x, y); }},
    {"draw x", [](ShimSurface* s, const RECT* c, const OriginalSpriteFrame* f, int32_t x, int32_t y,
                  const uint8_t*) { ShadowDrawSpriteFrameReverseXToDirectDrawSurface(s, c, f, x, y); },
     [](const DDSURFACEDESC2* l, const RECT* c, const OriginalSpriteFrame* f, int32_t x, int32_t y,
        const uint8_t*) { ShadowDrawRleFrameReverseXToLockedBuffer(l, c, f, x, y); }},
    {"draw y", [](ShimSurface* s, const RECT* c, const OriginalSpriteFrame* f, int32_t x, int32_t y,
                  const uint8_t*) { ShadowDrawSpriteFrameReverseYToDirectDrawSurface(s, c, f, x, y); },
     [](const DDSURFACEDESC2* l, const RECT* c, const OriginalSpriteFrame* f, int32_t x, int32_t y,
        const uint8_t*) { ShadowDrawRleFrameReverseYToLockedBuffer(l, c, f, x, y); }},
    {"draw xy", [](ShimSurface* s, const RECT* c, const OriginalSpriteFrame* f, int32_t x, int32_t y,
                   const uint8_t*) { ShadowDrawSpriteFrameReverseXYToDirectDrawSurface(s, c, f, x, y); },
     [](const DDSURFACEDESC2* l, const RECT* c, const OriginalSpriteFrame* f, int32_t x, int32_t y,
        const uint8_t*) { ShadowDrawRleFrameReverseXYToLockedBuffer(l, c, f, x, y); }},
    {"composite", CompositeRleForwardXYToDirectDrawSurface, CompositeRleFrameToLockedBuffer},
    {"composite x", CompositeRleReverseXToSurface, CompositeRleReverseXToLockedBuffer},
    {"composite y", CompositeRleReverseYToSurface, CompositeRleReverseYToLockedBuffer},
    {"composite xy", CompositeRleReverseXYToSurface, CompositeRleReverseXYToLockedBuffer},
    {"mask", [](ShimSurface* s, const RECT* c, const OriginalSpriteFrame* f, int32_t x, int32_t y,
                const uint8_t*) { FillSpriteFrameMaskToDirectDrawSurface(s, c, f, x, y, 42); },
     [](const DDSURFACEDESC2* l, const RECT* c, const OriginalSpriteFrame* f, int32_t x, int32_t y,
        const uint8_t*) { FillRleFrameMaskToLockedBuffer(l, c, f, x, y, 42); }},
    {"composite mask", [](ShimSurface* s, const RECT* c, const OriginalSpriteFrame* f, int32_t x, int32_t y,
                          const uint8_t* t) { CompositeRleMaskToSurface(s, c, f, x, y, 9, t); },
     [](const DDSURFACEDESC2* l, const RECT* c, const OriginalSpriteFrame* f, int32_t x, int32_t y,
        const uint8_t* t) { CompositeRleMaskToLockedBuffer(l, c, f, x, y, 9, t); }},
};

TEST_F(BlitSurface, FrontEndsMatchTheirLockedTwins) {
  ShimSurface* s = Offscreen(13, 9);
  ASSERT_NE(s, nullptr);
  std::vector<uint8_t> table(65536);
  for (size_t i = 0; i < table.size(); ++i) table[i] = static_cast<uint8_t>(i * 2654435761u >> 13);
  for (uint32_t seed = 0; seed < 40; ++seed) {
    std::mt19937 random(seed);
    int w = 1 + random() % 9, h = 1 + random() % 7;
    std::vector<uint8_t> stream = WriteRleStream(RandomRlePixels(seed, w, h, 70));
    OriginalSpriteFrame frame{};
    frame.stream = stream.data();
    frame.width = static_cast<uint32_t>(w);
    frame.height = static_cast<uint32_t>(h);
    int x = static_cast<int>(random() % 18) - 4, y = static_cast<int>(random() % 14) - 4;
    RECT clip = {static_cast<LONG>(random() % 5), static_cast<LONG>(random() % 4), static_cast<LONG>(6 + random() % 10),
                 static_cast<LONG>(4 + random() % 8)};
    for (const Pair& p : kPairs) {
      Randomize(s, seed);
      Copy want = CopyOf(s);
      p.locked(&want.desc, &clip, &frame, x, y, table.data());
      p.surface(s, &clip, &frame, x, y, table.data());
      EXPECT_TRUE(Same(s, want)) << p.name << " seed " << seed;
      EXPECT_EQ(s->lockCount, 0);
    }
  }
}

// An atlas of 6 x 3 with a frame at columns 1..3, rows 1..2; 255 is keyed.
class AtlasBlit : public BlitSurface {
 protected:
  void SetUp() override {
    BlitSurface::SetUp();
    atlas_ = Offscreen(6, 3);
    ASSERT_NE(atlas_, nullptr);
    const uint8_t rows[3][6] = {{0, 0, 0, 0, 0, 0}, {0, 10, 255, 12, 0, 0}, {0, 20, 21, 22, 0, 0}};
    for (int r = 0; r < 3; ++r) memcpy(Row(atlas_, r), rows[r], 6);
    DDCOLORKEY key = {255, 255};
    ASSERT_EQ(atlas_->table->SetColorKey(atlas_, DDCKEY_SRCBLT, &key), 0);
    entry_.atlasSurface = atlas_;
    frame_.stream = reinterpret_cast<void*>(intptr_t{1});
    frame_.top = 1;
    frame_.right = 3;
    frame_.bottom = 2;
    frame_.width = 3;
    frame_.height = 2;
    frame_.ownerEntry = &entry_;
    target_ = Offscreen(8, 6);
    ASSERT_NE(target_, nullptr);
    memset(target_->pixels, 7, static_cast<size_t>(target_->pitch) * target_->height);
  }
  void TearDown() override {
    atlas_->table->Release(atlas_);
    target_->table->Release(target_);
    BlitSurface::TearDown();
  }
  std::vector<uint8_t> RowOf(int y) { return {Row(target_, y), Row(target_, y) + 8}; }
  ShimSurface* atlas_ = nullptr;
  ShimSurface* target_ = nullptr;
  OriginalSpriteEntry entry_{};
  OriginalSpriteFrame frame_{};
};

TEST_F(AtlasBlit, MirroredDrawsCopyAsStoredAndYModesDropTheKey) {
  DrawSpriteFrameReverseXToDirectDrawSurface(target_, nullptr, &frame_, 2, 1);
  EXPECT_EQ(RowOf(1), (std::vector<uint8_t>{7, 7, 10, 7, 12, 7, 7, 7}));
  EXPECT_EQ(RowOf(2), (std::vector<uint8_t>{7, 7, 20, 21, 22, 7, 7, 7}));
  DrawSpriteFrameReverseYToDirectDrawSurface(target_, nullptr, &frame_, 2, 3);
  EXPECT_EQ(RowOf(3), (std::vector<uint8_t>{7, 7, 10, 255, 12, 7, 7, 7}));
  EXPECT_EQ(RowOf(4), (std::vector<uint8_t>{7, 7, 20, 21, 22, 7, 7, 7}));
}

TEST_F(AtlasBlit, ClippedDrawCopiesTheVisiblePartOnly) {
  RECT clip = {0, 0, 2, 5};
  DrawSpriteFrameToDirectDrawSurface(target_, &clip, &frame_, -1, 0);
  EXPECT_EQ(RowOf(0), (std::vector<uint8_t>{7, 12, 7, 7, 7, 7, 7, 7}));
  EXPECT_EQ(RowOf(1), (std::vector<uint8_t>{21, 22, 7, 7, 7, 7, 7, 7}));
  // Wholly outside, composites and mask composites of atlas frames: nothing.
  std::vector<uint8_t> before(target_->pixels, target_->pixels + target_->pitch * target_->height);
  DrawSpriteFrameToDirectDrawSurface(target_, &clip, &frame_, 3, 0);
  std::vector<uint8_t> table(65536, 1);
  CompositeRleForwardXYToDirectDrawSurface(target_, nullptr, &frame_, 0, 0, table.data());
  CompositeRleReverseXToSurface(target_, nullptr, &frame_, 0, 0, table.data());
  CompositeRleMaskToSurface(target_, nullptr, &frame_, 0, 0, 3, table.data());
  EXPECT_EQ(std::vector<uint8_t>(target_->pixels, target_->pixels + target_->pitch * target_->height), before);
  // The mask fill shows an atlas frame as stored.
  FillSpriteFrameMaskToDirectDrawSurface(target_, nullptr, &frame_, 4, 3, 0);
  EXPECT_EQ(RowOf(3), (std::vector<uint8_t>{7, 7, 7, 7, 10, 7, 12, 7}));
}

// A 24 x 4 frame at (3, 1) of a 40 x 6 atlas of random bytes, a fifth of
// them in the key range 200..230, drawn at every side of the clip and of
// the surface: each pixel lands where the frame puts it when it lies in the
// clip and on the surface, keyed in the forward draw and as stored in the
// y-mirrored one; nothing else changes.
TEST_F(BlitSurface, AtlasFramesAreCutByTheClipAndTheSurfaceOnEveryEdge) {
  constexpr int kAtlasW = 40, kAtlasH = 6, kLeft = 3, kTop = 1, kW = 24, kH = 4, kTargetW = 30, kTargetH = 12;
  constexpr uint32_t kLow = 200, kHigh = 230;
  ShimSurface* atlas = Offscreen(kAtlasW, kAtlasH);
  ShimSurface* target = Offscreen(kTargetW, kTargetH);
  ASSERT_NE(atlas, nullptr);
  ASSERT_NE(target, nullptr);
  std::mt19937 random(99);
  for (int y = 0; y < kAtlasH; ++y)
    for (int x = 0; x < kAtlasW; ++x)
      Row(atlas, y)[x] = static_cast<uint8_t>(random() % 5 == 0 ? kLow + random() % (kHigh - kLow + 1) : random());
  DDCOLORKEY key = {kLow, kHigh};
  ASSERT_EQ(atlas->table->SetColorKey(atlas, DDCKEY_SRCBLT, &key), 0);
  OriginalSpriteEntry entry{};
  entry.atlasSurface = atlas;
  OriginalSpriteFrame frame{};
  frame.stream = reinterpret_cast<void*>(intptr_t{kLeft});
  frame.top = kTop;
  frame.right = kLeft + kW - 1;
  frame.bottom = kTop + kH - 1;
  frame.width = kW;
  frame.height = kH;
  frame.ownerEntry = &entry;
  const RECT inner = {4, 2, 25, 9};
  const RECT whole = {0, 0, kTargetW - 1, kTargetH - 1};
  struct Mode {
    const char* name;
    void (*draw)(ShimSurface*, const RECT*, const OriginalSpriteFrame*, int32_t, int32_t);
    bool keyed;
  } modes[] = {{"forward", DrawSpriteFrameToDirectDrawSurface, true},
               {"mirrored in y", DrawSpriteFrameReverseYToDirectDrawSurface, false}};
  // Left of, across the left edge, inside, across the right edge, right of;
  // the same for y: together every edge, every corner and wholly outside.
  const int32_t xs[] = {-30, -20, -3, 0, 2, 4, 10, 20, 24, 25, 26, 29, 40};
  const int32_t ys[] = {-10, -4, -2, 0, 2, 6, 8, 9, 10, 11, 15};
  for (const Mode& m : modes)
    for (const RECT* clip : {&inner, static_cast<const RECT*>(nullptr)})
      for (int32_t x : xs)
        for (int32_t y : ys) {
          Randomize(target, static_cast<uint32_t>(x * 31 + y));
          std::vector<uint8_t> want(target->pixels, target->pixels + target->pitch * kTargetH);
          const RECT& c = clip != nullptr ? *clip : whole;
          for (int r = 0; r < kH; ++r)
            for (int col = 0; col < kW; ++col) {
              int X = x + col, Y = y + r;
              uint8_t b = Row(atlas, kTop + r)[kLeft + col];
              bool shown = X >= c.left && X <= c.right && Y >= c.top && Y <= c.bottom;
              if (shown && !(m.keyed && b >= kLow && b <= kHigh)) want[Y * target->pitch + X] = b;
            }
          m.draw(target, clip, &frame, x, y);
          ASSERT_EQ(std::vector<uint8_t>(target->pixels, target->pixels + target->pitch * kTargetH), want)
              << m.name << (clip != nullptr ? " in the clip" : " on the surface") << " at " << x << "," << y;
        }
  atlas->table->Release(atlas);
  target->table->Release(target);
}

}  // namespace
