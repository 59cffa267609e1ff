// The sprite-frame and locked-buffer draw wrappers: off, each is exactly
// its game draw; on, each tells the renderer's registered operations what
// it drew, with its mirror flags, as the animation player's tables reach
// them too.
#include "gfx/shadow_draw.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fixtures/rle_writer.h"
#include "gfx/animation_bundle.h"
#include "gfx/animation_draw.h"
#include "gfx/rle_blit.h"
#include "platform/shadow.h"

namespace {

using LockedDraw = void (*)(const DDSURFACEDESC2*, const RECT*, const OriginalSpriteFrame*, int32_t, int32_t);
using SurfaceDraw = void (*)(ShimSurface*, const RECT*, const OriginalSpriteFrame*, int32_t, int32_t);

struct Pair {
  LockedDraw wrapper, game;
  int mirrorX, mirrorY;
};
const Pair kLocked[] = {
    {ShadowDrawRleFrameToLockedBuffer, DrawRleFrameToLockedBuffer, 0, 0},
    {ShadowDrawRleFrameReverseXToLockedBuffer, DrawRleFrameReverseXToLockedBuffer, 1, 0},
    {ShadowDrawRleFrameReverseYToLockedBuffer, DrawRleFrameReverseYToLockedBuffer, 0, 1},
    {ShadowDrawRleFrameReverseXYToLockedBuffer, DrawRleFrameReverseXYToLockedBuffer, 1, 1},
};
const struct {
  SurfaceDraw wrapper;
  int mirrorX, mirrorY;
} kSurface[] = {
    {ShadowDrawSpriteFrameToDirectDrawSurface, 0, 0},
    {ShadowDrawSpriteFrameReverseXToDirectDrawSurface, 1, 0},
    {ShadowDrawSpriteFrameReverseYToDirectDrawSurface, 0, 1},
    {ShadowDrawSpriteFrameReverseXYToDirectDrawSurface, 1, 1},
};

struct Frame {
  std::vector<uint8_t> stream = WriteRleStream(RandomRlePixels(7, 9, 6, 60));
  OriginalSpriteFrame record{};
  Frame() {
    record.stream = stream.data();
    record.width = 9;
    record.height = 6;
  }
};

struct Buffer {
  std::vector<uint8_t> bytes = std::vector<uint8_t>(32 * 16, 3);
  DDSURFACEDESC2 Desc() {
    DDSURFACEDESC2 d{};
    d.dwSize = sizeof d;
    d.lpSurface = bytes.data();
    d.lPitch = 32;
    d.dwWidth = 32;
    d.dwHeight = 16;
    return d;
  }
};

// What the stand-in renderer was told, one line per call.
std::vector<std::string> g_told;
ShimSurface* g_lockedSurface;

void Tell(const std::string& line) { g_told.push_back(line); }

void RegisterStandIn() {
  g_told.clear();
  ShadowRendererOps ops{};
  ops.scale = [] { return 2; };
  ops.countHook = [](int kind, const OriginalSpriteFrame*) { Tell("hook " + std::to_string(kind)); };
  ops.setCurrentFrame = [](const OriginalSpriteFrame* frame, int x, int y) {
    Tell(std::string("current ") + (frame != nullptr ? "frame " : "none ") + std::to_string(x) + std::to_string(y));
  };
  ops.spriteDrawn = [](ShimSurface*, const OriginalSpriteFrame*, int32_t x, int32_t y, const RECT* clip, int mx,
                       int my) {
    Tell("surface at " + std::to_string(x) + "," + std::to_string(y) + " clip " +
         std::to_string(clip != nullptr ? clip->right : -1) + " mirror " + std::to_string(mx) + std::to_string(my));
  };
  ops.spriteDrawnToMemory = [](uint8_t*, int32_t pitch, const OriginalSpriteFrame*, int32_t x, int32_t y, const RECT*,
                               int mx, int my) {
    Tell("memory pitch " + std::to_string(pitch) + " at " + std::to_string(x) + "," + std::to_string(y) + " mirror " +
         std::to_string(mx) + std::to_string(my));
  };
  ops.surfaceForPixels = [](const void*) { return g_lockedSurface; };
  SetShadowRendererOps(ops);
}

TEST(ShadowDraw, OffEachLockedWrapperIsItsGameDraw) {
  SetShadowRendererOps({});
  Frame frame;
  RECT clip{2, 1, 20, 12};
  for (const Pair& p : kLocked) {
    Buffer wrapped, direct;
    DDSURFACEDESC2 a = wrapped.Desc(), b = direct.Desc();
    p.wrapper(&a, &clip, &frame.record, 3, 2);
    p.game(&b, &clip, &frame.record, 3, 2);
    EXPECT_EQ(wrapped.bytes, direct.bytes) << p.mirrorX << p.mirrorY;
    EXPECT_NE(wrapped.bytes, Buffer().bytes);
  }
}

TEST(ShadowDraw, OnEachWrapperReportsItsDrawWithItsMirrorFlags) {
  RegisterStandIn();
  Frame frame;
  RECT clip{0, 0, 31, 15};
  for (const auto& w : kSurface) w.wrapper(nullptr, &clip, &frame.record, 4, 5);
  std::vector<std::string> expected;
  for (const auto& w : kSurface) {
    std::string flags = std::to_string(w.mirrorX) + std::to_string(w.mirrorY);
    expected.insert(expected.end(),
                    {"hook 0", "current frame " + flags, "current none 00", "surface at 4,5 clip 31 mirror " + flags});
  }
  EXPECT_EQ(g_told, expected);

  ShimSurface* stand = reinterpret_cast<ShimSurface*>(&clip);
  for (ShimSurface* surface : {stand, static_cast<ShimSurface*>(nullptr)}) {
    g_told.clear();
    g_lockedSurface = surface;
    expected.clear();
    for (const Pair& p : kLocked) {
      Buffer buffer;
      DDSURFACEDESC2 d = buffer.Desc();
      p.wrapper(&d, nullptr, &frame.record, 1, 2);
      std::string flags = std::to_string(p.mirrorX) + std::to_string(p.mirrorY);
      if (surface != nullptr)
        expected.insert(expected.end(), {"hook 1", "surface at 1,2 clip -1 mirror " + flags});
      else
        expected.insert(expected.end(), {"hook 2", "memory pitch 32 at 1,2 mirror " + flags});
    }
    EXPECT_EQ(g_told, expected);
  }
  SetShadowRendererOps({});
}

TEST(ShadowDraw, TheAnimationPlayerReachesTheWrapperOfItsMirrorMode) {
  ResetAnimationCelBlitters();
  RegisterStandIn();
  g_lockedSurface = nullptr;
  Frame frame;
  OriginalAnimationNode nodes[2] = {};
  nodes[0].flags = kAnimationKindStep;
  nodes[0].child = &nodes[1];
  nodes[0].childCount = 1;
  nodes[1].flags = kAnimationKindCel | kAnimationCelMirrorY;
  nodes[1].child = &frame.record;
  RECT clip{0, 0, 31, 15};
  DrawAnimationStepToDirectDrawSurface(nullptr, &clip, &nodes[0], 0, 0, nullptr);
  Buffer buffer;
  DDSURFACEDESC2 d = buffer.Desc();
  DrawAnimationStepCels(&d, &clip, &nodes[0], 0, 0, nullptr);
  EXPECT_EQ(g_told, (std::vector<std::string>{"hook 0", "current frame 01", "current none 00",
                                              "surface at 0,0 clip 31 mirror 01", "hook 2",
                                              "memory pitch 32 at 0,0 mirror 01"}));
  SetShadowRendererOps({});
}

}  // namespace
