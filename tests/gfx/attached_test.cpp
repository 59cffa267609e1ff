// Attached animations: owner slots, delays, the end of a run and its
// release, numbering for saved games, and the draw at the owner's place.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "fixtures/anb_writer.h"
#include "gfx/animation_bundle.h"
#include "gfx/animation_draw.h"
#include "gfx/animation_player.h"
#include "gfx/attached_animation.h"
#include "gfx/draw_state.h"
#include "gfx/image_vars.h"
#include "gfx/sprite_bundle.h"

namespace {

std::vector<int32_t> g_drawnAt;
void Locked(const DDSURFACEDESC2* locked, const RECT* clip, const OriginalSpriteFrame*, int32_t x, int32_t y) {
  EXPECT_EQ(locked, &g_drawSurfaceDesc);
  EXPECT_EQ(clip, &g_drawClipRect);
  g_drawnAt.push_back(x);
  g_drawnAt.push_back(y);
}

class Attached : public ::testing::Test {
 protected:
  void SetUp() override {
    std::memset(&entry_, 0, sizeof entry_);
    std::memset(&frame_, 0, sizeof frame_);
    entry_.frames = &frame_;
    entry_.frameCount = 1;
    sprites_ = SpriteBundle{nullptr, nullptr, &entry_, 1};
    AnbAnimation once;  // one step of duration 1
    once.steps.push_back({1, 0, {{0, 0, 2, 3, 0}}});
    AnbAnimation looping = once;
    looping.flags = kAnimationLoop;
    std::vector<uint8_t> bytes = WriteAnimationBundle(LayOutAnimations({once, looping}), 2);
    bundle_ = ReadAnimationBundleBytes(bytes.data(), bytes.size(), &sprites_);
    g_drawnAt.clear();
    AnimationCelBlitters()->lockedPlain[0] = Locked;
  }
  void TearDown() override {
    ReleaseAllOriginalAttachedAnimations();
    EXPECT_EQ(g_activeAnimationCount, 0);
    ReleaseAnimationBundle(bundle_);
    ResetAnimationCelBlitters();
  }
  OriginalSpriteEntry entry_;
  OriginalSpriteFrame frame_;
  SpriteBundle sprites_{};
  AnimationBundle* bundle_ = nullptr;
};

}  // namespace

TEST_F(Attached, OwnerSlotHoldsTheNewestRecordAndIsClearedOnRelease) {
  OriginalAttachedAnimation* slot = nullptr;
  OriginalAttachedAnimation* first = CreateOriginalAttachedAnimation(&slot, bundle_, 0, 1, 0);
  ASSERT_EQ(slot, first);
  OriginalAttachedAnimation* second = CreateOriginalAttachedAnimation(&slot, bundle_, 0, 1, 0);
  EXPECT_EQ(slot, second);
  EXPECT_EQ(g_activeAnimationCount, 1);
  EXPECT_EQ(g_freeAnimationHead, first);  // back in the pool, and taken first next time
  ReleaseOriginalAttachedAnimation(second);
  EXPECT_EQ(slot, nullptr);
  EXPECT_EQ(CreateOriginalAttachedAnimation(nullptr, bundle_, 0, 1, 0), second);
  ReleaseOriginalAttachedAnimation(nullptr);
}

TEST_F(Attached, DelayedRecordsNeitherAdvanceNorDraw) {
  OriginalAttachedAnimation* record = CreateOriginalAttachedAnimation(nullptr, bundle_, 3, 0, 0);
  for (int i = 0; i < 3; ++i) {
    DrawAnimationInstanceAt(record, 10, 20);
    UpdateOriginalAttachedAnimations();
    EXPECT_TRUE(record->animation.flags & kAnimationRunning) << i;
  }
  EXPECT_TRUE(g_drawnAt.empty());
  DrawAnimationInstanceAt(record, 10, 20);
  EXPECT_EQ(g_drawnAt, (std::vector<int32_t>{12, 23}));
}

TEST_F(Attached, AnEndedRunShowsItsLastStepUntilTheNextUpdate) {
  OriginalAttachedAnimation* slot = nullptr;
  OriginalAttachedAnimation* record = CreateOriginalAttachedAnimation(&slot, bundle_, 0, 0, 0);
  UpdateOriginalAttachedAnimations();
  EXPECT_FALSE(record->animation.flags & kAnimationRunning);
  EXPECT_EQ(g_activeAnimationCount, 1);
  DrawAnimationInstanceAt(record, 0, 0);
  EXPECT_EQ(g_drawnAt.size(), 2u);
  UpdateOriginalAttachedAnimations();
  EXPECT_EQ(g_activeAnimationCount, 0);
  EXPECT_EQ(slot, nullptr);
  OriginalAttachedAnimation* failed = CreateOriginalAttachedAnimation(nullptr, bundle_, 0, 7, 0);  // no such animation
  ASSERT_NE(failed, nullptr);
  DrawAnimationInstanceAt(failed, 0, 0);
  EXPECT_EQ(g_drawnAt.size(), 2u);
  UpdateOriginalAttachedAnimations();
  EXPECT_EQ(g_activeAnimationCount, 0);
}

TEST_F(Attached, NumbersFollowTheRingFromTheHead) {
  ReleaseAllOriginalAttachedAnimations();  // an empty ring: nothing
  OriginalAttachedAnimation* records[3];
  for (auto& record : records) record = CreateOriginalAttachedAnimation(nullptr, bundle_, 0, 1, 0);
  NumberOriginalAttachedAnimations();
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(records[i]->number, static_cast<uint32_t>(i + 1));
    EXPECT_EQ(FindOriginalAttachedAnimation(i + 1), records[i]);
  }
  EXPECT_EQ(FindOriginalAttachedAnimation(0), nullptr);
  EXPECT_EQ(FindOriginalAttachedAnimation(4), nullptr);
}
