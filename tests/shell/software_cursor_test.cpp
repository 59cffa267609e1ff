// The software cursor on an 800 x 600 memory surface: its bundles loaded
// from the fixture's files and selected by index, the block kept under it
// cut at the screen's edges and put back when it moves, no redraw when it
// did not move, and its RLE cel drawn clipped and unclipped as a reference
// decode of the same picture says.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstring>
#include <vector>

#include "fixtures/cursor_writer.h"
#include "gfx/animation_bundle.h"
#include "runtime/image_vars.h"
#include "shell_fixture.h"

namespace {

constexpr int kWidth = 800, kHeight = 600;

class Cursor : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    memset(&context_, 0, sizeof context_);
    g_uiRenderContext = &context_;
    ResetCursorState();
    CursorFiles files = WriteCursorFiles();
    ASSERT_EQ(mkdir("data", 0700), 0);
    Put("data/cursors.spb", files.sprites);
    Put("data/CURSORS.anb", files.animations);  // found in any case
    surface_ = Offscreen(kWidth, kHeight);
    Pattern();
  }
  void TearDown() override {
    ReleaseOriginalCursorResources();
    if (surface_ != nullptr) surface_->table->Release(surface_);
    g_uiRenderContext = nullptr;
    ResetCursorState();
    ShellTest::TearDown();
  }
  static void ResetCursorState() {
    g_cursorSavedX = g_cursorSavedY = g_cursorSavedWidth = g_cursorSavedHeight = 0;
    g_pointerPositionX = g_pointerPositionY = 0;
  }
  // A background no cursor pixel equals: every byte from its place.
  void Pattern() {
    for (int y = 0; y < kHeight; ++y)
      for (int x = 0; x < kWidth; ++x) Row(surface_, y)[x] = static_cast<uint8_t>(1 + (x * 7 + y * 3) % 250);
  }
  std::vector<uint8_t> Pixels() const {
    std::vector<uint8_t> out;
    for (int y = 0; y < kHeight; ++y) out.insert(out.end(), Row(surface_, y), Row(surface_, y) + kWidth);
    return out;
  }
  void Select(uint32_t index) {
    ASSERT_EQ(LoadOriginalCursorResources(kCursorBundlePath), &context_);
    SelectOriginalCursor(index);
  }
  void DrawAt(int32_t x, int32_t y, uint8_t onBackBuffer) {
    g_pointerPositionX = x;
    g_pointerPositionY = y;
    DrawOriginalSoftwareCursor(surface_, onBackBuffer);
  }
  DirectDrawContext context_;
  ShimSurface* surface_ = nullptr;
};

// What the picture at (x, y) makes of the pixels, cut to the inclusive clip.
std::vector<uint8_t> Expected(std::vector<uint8_t> pixels, const RlePixels& picture, int x, int y, int left = 0,
                              int top = 0, int right = kWidth - 1, int bottom = kHeight - 1) {
  for (size_t r = 0; r < picture.size(); ++r)
    for (size_t c = 0; c < picture[r].size(); ++c) {
      int px = x + static_cast<int>(c), py = y + static_cast<int>(r);
      if (picture[r][c] >= 0 && px >= left && px <= right && py >= top && py <= bottom)
        pixels[static_cast<size_t>(py) * kWidth + px] = static_cast<uint8_t>(picture[r][c]);
    }
  return pixels;
}

void ExpectSamePixels(const std::vector<uint8_t>& expected, const std::vector<uint8_t>& actual, const char* what) {
  ASSERT_EQ(expected.size(), actual.size());
  int shown = 0;
  for (size_t i = 0; i < expected.size() && shown < 8; ++i)
    if (expected[i] != actual[i]) {
      ADD_FAILURE() << what << ": pixel (" << i % kWidth << ", " << i / kWidth << ") is "
                    << int{actual[i]} << ", expected " << int{expected[i]};
      ++shown;
    }
}

}  // namespace

TEST_F(Cursor, SelectionTakesTheAnimationsFirstStepOnlyInsideTheBundle) {
  ASSERT_EQ(LoadOriginalCursorResources(kCursorBundlePath), &context_);
  ASSERT_NE(context_.cursorSprites, nullptr);
  ASSERT_NE(context_.cursorAnimations, nullptr) << "the .AnB beside the bundle";
  EXPECT_EQ(context_.cursorAnimations->animationCount, uint32_t{kCursorAnimationCount});
  SelectOriginalCursor(kCursorNormal);
  EXPECT_EQ(context_.cursorStep, AnimationLink(context_.cursorAnimations->nodes[kCursorNormal].child));
  for (uint32_t outside : {0u, 9u, 1000u}) {
    SelectOriginalCursor(kCursorNormal);
    SelectOriginalCursor(outside);
    EXPECT_EQ(context_.cursorStep, nullptr) << outside;
  }
  // Without the bundles the selection is left alone.
  SelectOriginalCursor(kCursorBusy);
  OriginalAnimationNode* busy = context_.cursorStep;
  AnimationBundle* animations = context_.cursorAnimations;
  context_.cursorAnimations = nullptr;
  SelectOriginalCursor(kCursorNormal);
  EXPECT_EQ(context_.cursorStep, busy);
  context_.cursorAnimations = animations;
  ReleaseOriginalCursorResources();
  EXPECT_EQ(context_.cursorStep, nullptr);
  EXPECT_EQ(context_.cursorAnimations, nullptr);
  EXPECT_EQ(context_.cursorSprites, nullptr);
}

TEST_F(Cursor, TheKeptBlockIsCutAtTheScreensEdgesAndPutBackWhenTheCursorMoves) {
  struct Case {
    int32_t x, y;
    int32_t savedX, savedY, width, height;
  } cases[] = {
      {100, 200, 100, 200, 32, 32}, {790, 300, 790, 300, 10, 32}, {-10, 300, 0, 300, 22, 32},
      {768, 568, 768, 568, 32, 32}, {400, 590, 400, 590, 32, 10}, {400, -31, 400, 0, 32, 1},
  };
  Select(kCursorNormal);
  std::vector<uint8_t> background = Pixels();
  for (const Case& c : cases) {
    DrawAt(c.x, c.y, 0);
    EXPECT_EQ(g_cursorSavedX, c.savedX) << c.x << "," << c.y;
    EXPECT_EQ(g_cursorSavedY, c.savedY) << c.x << "," << c.y;
    EXPECT_EQ(g_cursorSavedWidth, c.width) << c.x << "," << c.y;
    EXPECT_EQ(g_cursorSavedHeight, c.height) << c.x << "," << c.y;
    ExpectSamePixels(Expected(background, CursorArrowPixels(), c.x, c.y), Pixels(), "after a move");
  }
  // Wholly off the screen: the last block is put back and nothing is kept.
  DrawAt(-40, 300, 0);
  EXPECT_LE(g_cursorSavedWidth, 0);
  ExpectSamePixels(background, Pixels(), "off the screen");
}

TEST_F(Cursor, ThePrimarySurfaceIsNotRedrawnWhenThePointerDidNotMove) {
  Select(kCursorNormal);
  DrawAt(300, 300, 0);
  Row(surface_, 302)[301] = 77;  // a pixel of the arrow, overdrawn since
  std::vector<uint8_t> drawn = Pixels();
  DrawAt(300, 300, 0);
  ExpectSamePixels(drawn, Pixels(), "unmoved on the primary surface");
  // The back buffer is always drawn on: the frame under it is new.
  DrawAt(300, 300, 1);
  EXPECT_EQ(Row(surface_, 302)[301], kCursorPaper);
}

TEST_F(Cursor, TheBackBufferDrawKeepsTheBlockWithoutPuttingTheOldOneBack) {
  Select(kCursorNormal);
  std::vector<uint8_t> background = Pixels();
  DrawAt(100, 100, 1);
  DrawAt(500, 400, 1);
  std::vector<uint8_t> both = Expected(Expected(background, CursorArrowPixels(), 100, 100), CursorArrowPixels(),
                                       500, 400);
  ExpectSamePixels(both, Pixels(), "two back-buffer draws");
  // The block kept is the frame's, so the worker can take the pointer away.
  DrawAt(200, 200, 0);
  ExpectSamePixels(Expected(Expected(background, CursorArrowPixels(), 100, 100), CursorArrowPixels(), 200, 200),
                   Pixels(), "the worker's first move");
}

TEST_F(Cursor, IndexZeroHidesThePointerAndTheNextWorkerDrawForgetsTheBlock) {
  Select(kCursorBusy);
  DrawAt(400, 300, 0);
  ASSERT_GT(g_cursorSavedWidth, 0);
  std::vector<uint8_t> drawn = Pixels();
  SelectOriginalCursor(kCursorNone);
  DrawAt(420, 320, 0);
  EXPECT_EQ(g_cursorSavedWidth, 0);
  EXPECT_EQ(g_cursorSavedHeight, 0);
  // Kept: the pointer last drawn stays until the next frame covers it.
  ExpectSamePixels(drawn, Pixels(), "hidden");
  Select(kCursorBusy);
  DrawAt(420, 320, 0);
  ExpectSamePixels(Expected(drawn, CursorHourglassPixels(), 420 + kCursorHourglassOffset.x,
                            320 + kCursorHourglassOffset.y),
                   Pixels(), "nothing stale pasted back");
}

// The blitter on its own state: short runs and rows that end early, drawn
// inside, across and outside a small clip.
TEST_F(Cursor, TheRleCoreDrawsClippedAndUnclippedCelsAsTheReferenceDecode) {
  RlePixels picture = RandomRlePixels(7, 20, 14, 60);
  RleEncodeOptions options;
  options.maxRun = 3;
  options.trimRowEnds = true;
  std::vector<uint8_t> stream = WriteRleStream(picture, options);
  struct Case {
    int32_t x, y, left, top, right, bottom;
  } cases[] = {
      {100, 100, 0, 0, kWidth - 1, kHeight - 1}, {790, 595, 0, 0, kWidth - 1, kHeight - 1},
      {-5, -7, 0, 0, kWidth - 1, kHeight - 1},   {50, 50, 55, 53, 62, 58},
      {50, 50, 0, 0, 40, 40},                    {50, 50, 75, 70, 80, 80},
  };
  for (const Case& c : cases) {
    Pattern();
    std::vector<uint8_t> before = Pixels();
    DDSURFACEDESC2 d{};
    d.dwSize = sizeof d;
    ASSERT_EQ(surface_->table->Lock(surface_, nullptr, &d, 0x801, nullptr), 0);
    memcpy(g_cursorSurfaceDesc, &d, sizeof g_cursorSurfaceDesc);
    g_cursorDrawPosX = c.x, g_cursorDrawPosY = c.y;
    g_cursorDrawClip[0] = c.left, og_alias_g_cursorDrawClipTop = c.top;
    og_alias_g_cursorDrawClipRight = c.right, og_alias_g_cursorDrawClipBottom = c.bottom;
    g_cursorRleStream = stream.data();
    g_cursorDrawWidth = 20, g_cursorDrawHeight = 14;
    g_cursorSuppressFlag = 1;
    DrawOriginalCursorRleCore();
    ExpectSamePixels(before, Pixels(), "suppressed");
    g_cursorSuppressFlag = 0;
    DrawOriginalCursorRleCore();
    surface_->table->Unlock(surface_, nullptr);
    ExpectSamePixels(Expected(before, picture, c.x, c.y, c.left, c.top, c.right, c.bottom), Pixels(), "drawn");
  }
}
