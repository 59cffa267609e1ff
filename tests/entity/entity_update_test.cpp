// The update step: who runs on which step, who is queued on which queue at
// which screen point, who is culled, who animates and whose depth key is
// recomputed.
#include "entity/entity_update.h"
#include "entity/world_geometry.h"
#include "entity_fixture.h"
#include "gfx/animation_player.h"
#include "gfx/image_vars.h"
#include "gfx/presentation_flags.h"
#include "gfx/ui_root_types.h"

namespace {

int g_updates = 0;
int g_answer = 1;
int CountingUpdate(OriginalEntity*) {
  ++g_updates;
  return g_answer;
}
void NoDraw(OriginalEntity*, int32_t, int32_t) {}

class UpdateStep : public EntityWorld {
 protected:
  void SetUp() override {
    EntityWorld::SetUp();
    viewport_ = Viewport(100, 50, 707, 625);
    g_viewportNode = &viewport_;
    g_activeViewId = kViewSailing;
    g_presentationFlags = 0;
    g_cameraOriginX = g_cameraOriginY = 0;
    og_pack_g_currentEntityCadence = 0;
    g_updates = 0, g_answer = 1;
    frame_ = OriginalSpriteFrame{};
    frame_.width = 20, frame_.height = 11;
    Empty();
  }
  void TearDown() override {
    g_viewportNode = nullptr;
    g_activeViewId = 0;
    Empty();
    EntityWorld::TearDown();
  }
  static void Empty() {
    ResetOriginalViewQueueCount(&og_ext_g_backgroundDrawQueue);
    ResetOriginalViewQueueCount(&og_ext_g_interactiveDrawQueue);
  }
  // An entity at a screen point of the sailing view, with or without a
  // single-frame picture whose animation runs.
  OriginalEntity* Drawn(int32_t sx, int32_t sy, bool picture = true) {
    OriginalEntity* e = Make(2);
    e->x = static_cast<uint32_t>((sx - viewport_.left) * kSailingScale);
    e->y = static_cast<uint32_t>((sy - viewport_.top) * kSailingScale);
    e->viewMask = kViewSailing;
    e->updateCallback = reinterpret_cast<void*>(CountingUpdate);
    e->drawCallback = reinterpret_cast<void*>(NoDraw);
    if (picture) {
      e->animation.node = &frame_;
      e->animation.stepNode = &frame_;
      e->animation.flags = kAnimationSingleFrame | kAnimationRunning;
      e->animation.countdown = 100;
    }
    return e;
  }
  static bool Queued(const OriginalEntity* e, const OriginalEntityDrawQueue& q = og_ext_g_interactiveDrawQueue) {
    for (uint32_t i = 0; i < q.count; ++i)
      if (q.entries[i].entity == e) return true;
    return false;
  }
  static void Step() {
    Empty();
    UpdateActiveEntitiesAndAnimations();
    ++og_pack_g_currentEntityCadence;
  }
  OriginalControlNode viewport_;
  OriginalSpriteFrame frame_;
};

TEST_F(UpdateStep, ANewDormantEntityRunsOnceThenOnItsCadence) {
  OriginalEntity* e = Drawn(200, 200);
  e->flags |= kEntityDormant | kEntityNew;
  e->cadenceMask = 15, e->cadenceTag = 0x35;  // steps whose low four bits are 5
  og_pack_g_currentEntityCadence = 1;
  std::vector<uint64_t> ran;
  for (int i = 0; i < 40; ++i) {
    int before = g_updates;
    uint64_t step = og_pack_g_currentEntityCadence;
    Step();
    if (g_updates != before) ran.push_back(step);
  }
  EXPECT_EQ(ran, (std::vector<uint64_t>{1, 5, 21, 37}));
  EXPECT_EQ(e->flags & kEntityNew, 0u);
  EXPECT_FALSE(Queued(e));  // dormant entities are not queued outside the map
}

TEST_F(UpdateStep, FalseFromTheUpdateNeitherQueuesNorAnimates) {
  OriginalEntity* e = Drawn(200, 200);
  g_answer = 0;
  Step();
  EXPECT_EQ(g_updates, 1);
  EXPECT_FALSE(Queued(e));
  EXPECT_EQ(e->animation.countdown, 100u);
  g_answer = 1;
  Step();
  EXPECT_TRUE(Queued(e));
  EXPECT_EQ(e->animation.countdown, 99u);
  EXPECT_EQ(e->depthKey, (11u >> 1) * 32 + e->y);
}

TEST_F(UpdateStep, BackgroundEntitiesGoToTheirQueue) {
  OriginalEntity* e = Drawn(200, 200);
  e->flags |= kEntityBackground;
  Step();
  EXPECT_TRUE(Queued(e, og_ext_g_backgroundDrawQueue));
  EXPECT_EQ(og_ext_g_interactiveDrawQueue.count, 0u);
  EXPECT_EQ(og_ext_g_backgroundDrawQueue.entries[0].x, 200);
  EXPECT_EQ(og_ext_g_backgroundDrawQueue.entries[0].y, 200);
}

TEST_F(UpdateStep, OnlyFlaggedEntitiesKeepTheirAnimationWhileCulled) {
  OriginalEntity* plain = Drawn(-500, 200);
  OriginalEntity* kept = Drawn(-500, 200);
  kept->flags |= kEntityAnimateWhenQueued;
  Step();
  EXPECT_FALSE(Queued(plain));
  EXPECT_FALSE(Queued(kept));
  EXPECT_EQ(plain->animation.countdown, 99u);
  EXPECT_EQ(kept->animation.countdown, 100u);
}

TEST_F(UpdateStep, CullingUsesThePictureOrTwoHundredPixels) {
  struct Case {
    bool queued;
    int32_t sx, sy;
    bool picture;
  } cases[] = {
      {false, 100 - 200, 200, false}, {true, 100 - 199, 200, false},
      {false, 707 + 200, 200, false}, {true, 707 + 199, 200, false},
      {false, 200, 50 - 200, false},  {true, 200, 625 + 199, false},
      {false, 100 - 21, 200, true},   {true, 100 - 20, 200, true},  // the frame's width
      {false, 707 + 20, 200, true},   {true, 707 + 19, 200, true},
      {false, 200, 50 - 12, true},    {true, 200, 50 - 11, true},   // the frame's height
  };
  for (const Case& c : cases) {
    OriginalEntity* e = Drawn(c.sx, c.sy, c.picture);
    Step();
    EXPECT_EQ(Queued(e), c.queued) << c.sx << "," << c.sy << " picture " << c.picture;
    ReleaseOriginalEntity(e);
  }
}

TEST_F(UpdateStep, TheMapQueuesDormantEntitiesWithoutCulling) {
  g_activeViewId = kViewCaribbeanMap;
  OriginalEntity* e = Drawn(200, 200);
  e->viewMask = kViewCaribbeanMap;
  e->flags |= kEntityDormant;
  e->x = 245760000, e->y = 0;
  OriginalEntity* hidden = Drawn(200, 200);  // not shown in this view
  EXPECT_TRUE(InsertEntityIntoBattleDrawQueue(&og_ext_g_interactiveDrawQueue, e));
  EXPECT_FALSE(InsertEntityIntoBattleDrawQueue(&og_ext_g_interactiveDrawQueue, hidden));
  EXPECT_EQ(og_ext_g_interactiveDrawQueue.entries[0].x, 100 + 245760000 / kMapScaleX);
}

TEST_F(UpdateStep, TheTwoThousandFortyNinthEntityIsNotQueued) {
  std::vector<OriginalEntity*> all;
  for (uint32_t i = 0; i <= kDrawQueueCapacity; ++i) all.push_back(Drawn(200, 200 + static_cast<int32_t>(i % 300)));
  Step();
  EXPECT_EQ(og_ext_g_interactiveDrawQueue.count, kDrawQueueCapacity);
  EXPECT_FALSE(Queued(all.back()));
  EXPECT_EQ(all.back()->depthKey, 0u);
  EXPECT_EQ(all.back()->animation.countdown, 99u);  // culled or not, it animates
  EXPECT_NE(all.front()->depthKey, 0u);
}

TEST_F(UpdateStep, BattleHeightRaisesThePictureByZPixels) {
  g_activeViewId = kViewBattle;
  OriginalEntity* low = Drawn(200, 200);
  OriginalEntity* high = Drawn(200, 200);
  low->viewMask = high->viewMask = kViewBattle;
  low->x = high->x = 1600, low->y = high->y = 3200;
  high->z = 7;
  EXPECT_TRUE(AppendOriginalEntityToDrawQueue(&og_ext_g_interactiveDrawQueue, low));
  EXPECT_TRUE(AppendOriginalEntityToDrawQueue(&og_ext_g_interactiveDrawQueue, high));
  EXPECT_EQ(og_ext_g_interactiveDrawQueue.entries[0].y, 50 + 100);
  EXPECT_EQ(og_ext_g_interactiveDrawQueue.entries[1].y, 50 + 100 - 7);
  EXPECT_EQ(og_ext_g_interactiveDrawQueue.entries[1].x, 100 + 100);
  EXPECT_EQ(GetOriginalBattleTerrainOffset(1600, 3200), 0);  // no terrain yet
}

TEST_F(UpdateStep, AppendingCullsAnimatedPicturesAgainstTheFixedScreen) {
  OriginalAnimationNode step{};
  step.x = 5, step.y = 5;
  OriginalEntity* e = Drawn(790, 300);  // right of the viewport, on the screen
  e->animation.stepNode = &step;
  e->animation.flags = 0;
  EXPECT_TRUE(AppendOriginalEntityToDrawQueue(&og_ext_g_interactiveDrawQueue, e));
  EXPECT_FALSE(InsertEntityIntoBattleDrawQueue(&og_ext_g_interactiveDrawQueue, e));
  UpdateOriginalEntityDepthKey(e);
  EXPECT_EQ(e->depthKey, (0x7fffffffu + 5) * 32 + e->y);  // no cels: the start value
  UpdateOriginalEntityDepthKey(nullptr);
}

}  // namespace
