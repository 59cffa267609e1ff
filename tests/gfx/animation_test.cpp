// Animation bundles from files the bundle writer makes: reading both
// versions and the files that must be cut or refused, the player's runs in
// every mode, countdowns, random draws from a seeded generator, and the
// draws through the blitter table.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "fixtures/anb_writer.h"
#include "gfx/animation_bundle.h"
#include "gfx/animation_draw.h"
#include "gfx/animation_player.h"
#include "gfx/display_context.h"
#include "gfx/image_vars.h"
#include "gfx/sprite_bundle.h"
#include "runtime/random.h"

namespace {

struct Drawn {
  int table;  // 0 surface plain, 1 surface composite, 2 locked plain, 3 locked composite
  int mode;
  const OriginalSpriteFrame* frame;
  int32_t x, y;
};
std::vector<Drawn> g_drawn;

template <int Table, int Mode>
void SurfacePlain(ShimSurface*, const RECT*, const OriginalSpriteFrame* f, int32_t x, int32_t y) {
  g_drawn.push_back({Table, Mode, f, x, y});
}
template <int Table, int Mode>
void SurfaceComposite(ShimSurface*, const RECT*, const OriginalSpriteFrame* f, int32_t x, int32_t y, const uint8_t*) {
  g_drawn.push_back({Table, Mode, f, x, y});
}
template <int Table, int Mode>
void LockedPlain(const DDSURFACEDESC2*, const RECT*, const OriginalSpriteFrame* f, int32_t x, int32_t y) {
  g_drawn.push_back({Table, Mode, f, x, y});
}
template <int Table, int Mode>
void LockedComposite(const DDSURFACEDESC2*, const RECT*, const OriginalSpriteFrame* f, int32_t x, int32_t y,
                     const uint8_t*) {
  g_drawn.push_back({Table, Mode, f, x, y});
}

// The game's generator, step for step.
struct ReferenceRand {
  uint32_t state;
  uint32_t Next() {
    state = state * 214013 + 2531011;
    return (state >> 16) & 0x7fff;
  }
};

class Animations : public ::testing::Test {
 protected:
  void SetUp() override {
    std::memset(entries_, 0, sizeof entries_);
    std::memset(frames_, 0, sizeof frames_);
    entries_[0].frames = frames_;
    entries_[0].frameCount = 4;
    sprites_ = SpriteBundle{nullptr, nullptr, entries_, 1};
    g_drawn.clear();
    AnimationBlitterTable* t = AnimationCelBlitters();
    *t = AnimationBlitterTable{{SurfacePlain<0, 0>, SurfacePlain<0, 1>, SurfacePlain<0, 2>, SurfacePlain<0, 3>},
                               {SurfaceComposite<1, 0>, SurfaceComposite<1, 1>, SurfaceComposite<1, 2>,
                                SurfaceComposite<1, 3>},
                               {LockedPlain<2, 0>, LockedPlain<2, 1>, LockedPlain<2, 2>, LockedPlain<2, 3>},
                               {LockedComposite<3, 0>, LockedComposite<3, 1>, LockedComposite<3, 2>,
                                LockedComposite<3, 3>}};
  }
  void TearDown() override {
    while (g_animationBundleHead != nullptr) ReleaseAnimationBundle(g_animationBundleHead);
    EXPECT_EQ(g_animationBundleCount, 0);
    ResetAnimationCelBlitters();
  }
  AnimationBundle* Read(const std::vector<uint8_t>& bytes, SpriteBundle* sprites = nullptr) {
    return ReadAnimationBundleBytes(bytes.data(), bytes.size(), sprites);
  }
  AnimationBundle* Bundle(const std::vector<AnbAnimation>& animations) {
    return Read(WriteAnimationBundle(LayOutAnimations(animations), static_cast<uint32_t>(animations.size())),
                &sprites_);
  }
  static AnbAnimation Steps(uint16_t flags, int count, uint32_t duration = 1) {
    AnbAnimation a;
    a.flags = flags;
    for (int i = 0; i < count; ++i) a.steps.push_back({duration, 0, {{0, static_cast<uint16_t>(i), 0, 0, 0}}});
    return a;
  }
  // A one-animation bundle written to the temporary directory; its path,
  // empty when it could not be written.
  static std::string TempBundle(const char* name) {
    std::string path = ::testing::TempDir() + name;
    std::vector<uint8_t> bytes = WriteAnimationBundle(LayOutAnimations({Steps(0, 1)}), 1);
    FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) return "";
    std::fwrite(bytes.data(), 1, bytes.size(), file);
    std::fclose(file);
    return path;
  }
  // The index of the instance's step among the animation's steps.
  static int StepOf(const AnimationInstance& instance) {
    auto* animation = static_cast<OriginalAnimationNode*>(instance.node);
    return static_cast<int>(static_cast<OriginalAnimationNode*>(instance.stepNode) -
                            static_cast<OriginalAnimationNode*>(animation->child));
  }
  OriginalSpriteEntry entries_[1];
  OriginalSpriteFrame frames_[4];
  SpriteBundle sprites_{};
};

}  // namespace

TEST_F(Animations, EveryModeRunsItsSequence) {
  struct Case {
    uint16_t flags;
    std::vector<int> steps;  // the first step, then after each advance
    bool runningAtEnd;
  } cases[] = {
      {0, {0, 1, 2, 2, 2}, false},
      {kAnimationLoop, {0, 1, 2, 0, 1, 2, 0}, true},
      {kAnimationLoop | kAnimationPingPong, {0, 1, 2, 1, 0, 1, 2, 1}, true},
      {kAnimationPingPong, {0, 1, 2, 1, 0, 0}, false},
      {kAnimationPingPong | kAnimationStartReversed, {2, 1, 0, 1, 2, 2}, false},
      {kAnimationStartReversed, {2, 1, 0, 0}, false},
      {kAnimationLoop | kAnimationStartReversed, {2, 1, 0, 2, 1}, true},
  };
  for (const Case& c : cases) {
    AnimationBundle* bundle = Bundle({Steps(c.flags, 3)});
    AnimationInstance instance{};
    ASSERT_TRUE(SelectAnimationDirection(&instance, bundle, 0));
    std::vector<int> seen{StepOf(instance)};
    while (seen.size() < c.steps.size()) {
      AdvanceAnimationInstance(&instance);
      seen.push_back(StepOf(instance));
    }
    EXPECT_EQ(seen, c.steps) << std::hex << c.flags;
    EXPECT_EQ((instance.flags & kAnimationRunning) != 0, c.runningAtEnd) << std::hex << c.flags;
    ReleaseAnimationBundle(bundle);
  }
}

TEST_F(Animations, WrappedBitShowsForTheAdvanceThatWentRound) {
  AnimationBundle* bundle = Bundle({Steps(kAnimationLoop, 1)});
  AnimationInstance instance{};
  SelectAnimationDirection(&instance, bundle, 0);
  AdvanceAnimationInstance(&instance);
  EXPECT_TRUE(instance.flags & kAnimationWrapped);
  EXPECT_EQ(StepOf(instance), 0);
  instance.countdown = 2;
  AdvanceAnimationInstance(&instance);
  EXPECT_FALSE(instance.flags & kAnimationWrapped);
}

TEST_F(Animations, StepsLastMultiplierTimesDurationAdvances) {
  AnbAnimation a = Steps(0, 2, 3);
  a.multiplier = 2;
  a.steps[1].duration = 0;
  AnimationBundle* bundle = Bundle({a, Steps(0, 2, 0)});
  AnimationInstance instance{};
  SelectAnimationDirection(&instance, bundle, 0);
  EXPECT_EQ(instance.countdown, 6u);
  for (int i = 0; i < 5; ++i) AdvanceAnimationInstance(&instance);
  EXPECT_EQ(StepOf(instance), 0);
  AdvanceAnimationInstance(&instance);
  EXPECT_EQ(StepOf(instance), 1);
  EXPECT_EQ(instance.countdown, 0u);  // a countdown of 0 moves on at the next advance
  AdvanceAnimationInstance(&instance);
  EXPECT_FALSE(instance.flags & kAnimationRunning);
}

TEST_F(Animations, RandomDurationsDrawFromTheSeededGenerator) {
  AnbAnimation a = Steps(kAnimationRandom, 2, 4);
  a.multiplier = 5;
  a.steps[0].flags = kAnimationRandom;
  AnbAnimation zero = Steps(kAnimationRandom, 1, 0);
  zero.multiplier = 0;
  zero.steps[0].flags = kAnimationRandom;
  AnimationBundle* bundle = Bundle({a, zero});
  OriginalSrand(1234);
  ReferenceRand rand{1234};
  AnimationInstance instance{};
  SelectAnimationDirection(&instance, bundle, 0);
  uint32_t multiplier = 1 + rand.Next() % 5;
  EXPECT_EQ(instance.multiplier, multiplier);
  EXPECT_EQ(instance.countdown, multiplier * (1 + rand.Next() % 4));
  AnimationInstance zeroBound{};
  SelectAnimationDirection(&zeroBound, bundle, 1);  // a stored bound of 0 draws as 1
  EXPECT_EQ(zeroBound.multiplier, 1u);
  EXPECT_EQ(zeroBound.countdown, 1u);
  rand.Next(), rand.Next();
  EXPECT_EQ(OriginalRandState(), rand.state);
}

TEST_F(Animations, SelectionKeepsARunningAnimationAndChoosesSteps) {
  AnimationBundle* bundle = Bundle({Steps(0, 3, 2)});
  AnimationInstance instance{};
  ASSERT_TRUE(SelectAnimationDirection(&instance, bundle, 0));
  AdvanceAnimationInstance(&instance);
  AnimationInstance before = instance;
  EXPECT_TRUE(SelectAnimationDirection(&instance, bundle, 0));
  EXPECT_EQ(std::memcmp(&before, &instance, sizeof instance), 0);
  EXPECT_FALSE(SelectAnimationDirection(&instance, bundle, 1));  // index equal to A
  EXPECT_FALSE(SelectAnimationDirection(&instance, nullptr, 0));
  EXPECT_EQ(std::memcmp(&before, &instance, sizeof instance), 0);
  for (int i = 0; i < 8; ++i) AdvanceAnimationInstance(&instance);
  ASSERT_FALSE(instance.flags & kAnimationRunning);
  SelectAnimationDirection(&instance, bundle, 0);  // an ended run restarts
  EXPECT_EQ(StepOf(instance), 0);
  for (auto [index, step] : {std::pair{-1, 0}, {1, 1}, {3, 2}, {99, 2}}) {
    AnimationInstance at{};
    SelectAnimationDirectionAtStep(&at, bundle, 0, index);
    EXPECT_EQ(StepOf(at), step) << index;
  }
}

TEST_F(Animations, OldFormatKindsAreRewritten) {
  std::vector<AnbNode> nodes = LayOutAnimations({Steps(0, 1, 0)}, true);
  nodes[0].duration = 0;
  AnimationBundle* bundle = Read(WriteAnimationBundle(nodes, 1, "AB00"), &sprites_);
  ASSERT_EQ(bundle->nodeCount, 3u);
  const OriginalAnimationNode* n = bundle->nodes;
  EXPECT_EQ(n[0].flags & kAnimationKindMask, kAnimationKindAnimation);
  EXPECT_EQ(n[0].duration, 1u);
  EXPECT_EQ(n[1].flags & kAnimationKindMask, kAnimationKindStep);
  EXPECT_EQ(n[1].duration, 1u);
  EXPECT_EQ(n[2].flags & kAnimationKindMask, kAnimationKindCel);
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(n[i].flags & kAnimationOldFormat);
  EXPECT_EQ(n[2].child, &frames_[0]);  // bound
  EXPECT_FALSE(n[2].flags & kAnimationCelUnbound);
}

TEST_F(Animations, DamagedFilesAreCutToWhatIsInside) {
  std::vector<AnbNode> nodes = LayOutAnimations({Steps(0, 2)});  // 1 animation, 2 steps, 2 cels
  std::vector<uint8_t> good = WriteAnimationBundle(nodes, 1);
  std::vector<AnbNode> links = nodes;
  links[1].next = 99;  // past the node count
  links[0].child = 4;  // two steps from node 4 run past the array
  links[3].flags = 0x100;  // a cel not marked unbound: its reference is no frame
  AnimationBundle* bad = Read(WriteAnimationBundle(links, 1));
  EXPECT_EQ(bad->nodes[1].next, nullptr);
  EXPECT_EQ(bad->nodes[0].child, nullptr);
  EXPECT_EQ(bad->nodes[0].childCount, 0u);
  EXPECT_EQ(bad->nodes[3].child, nullptr);
  AnimationInstance instance{};
  EXPECT_TRUE(SelectAnimationDirection(&instance, bad, 0));  // no steps: selected, nothing to show
  AdvanceAnimationInstance(&instance);
  EXPECT_FALSE(instance.flags & kAnimationRunning);
  std::vector<AnbNode> celAsAnimation = nodes;
  celAsAnimation[0].childCount = 0;  // its child field is then a cel reference, not a step
  celAsAnimation[0].flags = 0x400;
  celAsAnimation[0].child = 0x86;
  AnimationInstance none{};
  EXPECT_TRUE(SelectAnimationDirection(&none, Read(WriteAnimationBundle(celAsAnimation, 1)), 0));
  EXPECT_EQ(none.stepNode, nullptr);
  AdvanceAnimationInstance(&none);
  EXPECT_FALSE(none.flags & kAnimationRunning);
  struct Case {
    std::vector<uint8_t> bytes;
    uint32_t nodes, animations;
  } cases[] = {
      {WriteAnimationBundle(nodes, 9), 5, 5},                   // more animations than nodes
      {WriteAnimationBundle(nodes, 1, "AB01", 1000), 5, 1},    // more nodes than records
      {std::vector<uint8_t>(good.begin(), good.end() - 41), 3, 1},  // a short file keeps whole records
      {WriteAnimationBundle(nodes, 1, "AB02"), 0, 0},
      {std::vector<uint8_t>(good.begin(), good.begin() + 6), 0, 0},
  };
  for (const Case& c : cases) {
    AnimationBundle* bundle = Read(c.bytes);
    ASSERT_NE(bundle, nullptr);
    EXPECT_EQ(bundle->nodeCount, c.nodes);
    EXPECT_EQ(bundle->animationCount, c.animations);
    EXPECT_EQ(bundle->nodes == nullptr, c.nodes == 0);
  }
}

TEST_F(Animations, CelsDrawThroughTheBlitterOfTheirMirrorMode) {
  AnbAnimation a;
  a.steps.push_back({1, 0,
                     {{0, 0, 1, 2, 0},
                      {0, 1, -3, 4, kAnimationCelMirrorX},
                      {0, 2, 0, 0, kAnimationCelMirrorX | kAnimationCelMirrorY | kAnimationCelTranslucent},
                      {0, 9, 0, 0, 0}}});  // frame outside the entry: stays unbound
  AnimationBundle* bundle = Bundle({a});
  const OriginalAnimationNode* step = bundle->nodes + 1;
  uint8_t blend[1] = {0};
  DDSURFACEDESC2 locked{};
  RECT clip{0, 0, 99, 99};
  DrawAnimationStepCels(&locked, &clip, step, 10, 20, nullptr);
  DrawAnimationStepCels(&locked, &clip, step, 10, 20, blend);
  DrawAnimationStepToDirectDrawSurface(nullptr, &clip, step, 0, 0, blend);
  CompositeAnimationStepCels(&locked, &clip, step, 0, 0, nullptr);
  CompositeAnimationStepCels(&locked, &clip, step, 0, 0, blend);
  std::vector<std::vector<int>> seen;
  for (const Drawn& d : g_drawn) seen.push_back({d.table, d.mode, static_cast<int>(d.frame - frames_), d.x, d.y});
  EXPECT_EQ(seen, (std::vector<std::vector<int>>{
                      {2, 0, 0, 11, 22}, {2, 1, 1, 7, 24}, {2, 3, 2, 10, 20},  // no table: opaque
                      {2, 0, 0, 11, 22}, {2, 1, 1, 7, 24}, {3, 3, 2, 10, 20},
                      {0, 0, 0, 1, 2},   {0, 1, 1, -3, 4}, {1, 3, 2, 0, 0},
                      {3, 0, 0, 1, 2},   {3, 1, 1, -3, 4}, {3, 3, 2, 0, 0},  // every cel composited
                  }));
  int32_t minX = 0, minY = 100;
  AccumulateAnimationCelMinimumOffsets(bundle->nodes, &minX, &minY);
  EXPECT_EQ(minX, -3);
  EXPECT_EQ(minY, 0);
}

TEST_F(Animations, BundlesLiveOnOneRing) {
  AnimationBundle* a = Bundle({Steps(0, 1)});
  AnimationBundle* b = Bundle({Steps(0, 1)});
  EXPECT_EQ(g_animationBundleHead, a);
  EXPECT_EQ(a->next, b);
  EXPECT_EQ(g_animationBundleCount, 2);
  ReleaseAnimationBundleHandle(&a);
  EXPECT_EQ(a, nullptr);
  EXPECT_EQ(g_animationBundleHead, b);
  ReleaseAnimationBundleHandle(&a);
  EXPECT_EQ(g_animationBundleCount, 1);
}

TEST_F(Animations, ReleasingEveryBundleEmptiesTheRingAndClearsTheOwnersSlots) {
  std::string path = TempBundle("owned.anb");
  ASSERT_FALSE(path.empty());
  AnimationBundle* ships = nullptr;
  AnimationBundle* map = nullptr;
  ASSERT_NE(LoadOwnedAnimationBundle(&ships, path.c_str(), &sprites_), nullptr);
  Bundle({Steps(0, 1)});  // no owner
  ASSERT_NE(LoadOwnedAnimationBundle(&map, path.c_str(), &sprites_), nullptr);
  EXPECT_EQ(g_animationBundleCount, 3);
  ReleaseAllOriginalAnimationBundles();
  EXPECT_EQ(g_animationBundleCount, 0);
  EXPECT_EQ(g_animationBundleHead, nullptr);
  EXPECT_EQ(ships, nullptr);
  EXPECT_EQ(map, nullptr);
  // Again, and an owner's own release after it, do nothing.
  ReleaseAllOriginalAnimationBundles();
  ReleaseAnimationBundleHandle(&ships);
  EXPECT_EQ(g_animationBundleCount, 0);
  std::remove(path.c_str());
}

// A descriptor table loads each row into its slot, owned and bound to the
// row's sprites, counts the rows that failed and stops at the first row
// without a slot.
TEST_F(Animations, ADescriptorTableLoadsToItsEndAndCountsTheFailures) {
  std::string path = TempBundle("listed.anb");
  ASSERT_FALSE(path.empty());
  SpriteBundle* sprites = &sprites_;
  SpriteBundle* none = nullptr;
  AnimationBundle* slots[4] = {};
  std::string missing = ::testing::TempDir() + "missing.anb";
  OriginalAnimationDescriptor table[] = {{&slots[0], path.c_str(), &sprites},
                                         {&slots[1], missing.c_str(), &sprites},
                                         {&slots[2], path.c_str(), &none},
                                         {nullptr, nullptr, nullptr},
                                         {&slots[3], path.c_str(), &sprites}};
  EXPECT_EQ(LoadOriginalAnimationDescriptorList(table), 1);
  ASSERT_NE(slots[0], nullptr);
  EXPECT_EQ(slots[0]->owner, &slots[0]);
  EXPECT_EQ(slots[1], nullptr);
  EXPECT_NE(slots[2], nullptr) << "a row without sprites loads unbound";
  EXPECT_EQ(slots[3], nullptr) << "past the end";
  EXPECT_EQ(LoadOriginalAnimationDescriptorList(nullptr), 0);
  std::remove(path.c_str());
}
