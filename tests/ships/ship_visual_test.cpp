// The ships' look drawn into a test's 8-bit buffer: the sailing view's flag
// by distance, the battle sprite's part cels by damage, the wake and flag
// held while paused, an unknown part identifier said once, and the
// shipyard's heading.
#include "ships/ship_visual.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "fixtures/anb_writer.h"
#include "fixtures/process_runner.h"
#include "fixtures/scratch_tree.h"
#include "fixtures/sprite_bundle_writer.h"
#include "gfx/animation_bundle.h"
#include "gfx/draw_state.h"
#include "gfx/image_vars.h"
#include "gfx/presentation_flags.h"
#include "gfx/sprite_bundle.h"
#include "runtime/log.h"
#include "shell/image_vars.h"
#include "ships/image_vars.h"
#include "ships/ship.h"
#include "ships/ship_world.h"
#include "world/tuning_block.h"

namespace {

constexpr int kW = 64, kH = 32;
constexpr uint16_t kPointKind = 0x180;

// An in-memory sprite bundle: entry e holds frames of 2 x 2 pixels in the
// colours given.
struct Sprites {
  explicit Sprites(const std::vector<std::vector<uint8_t>>& colours) {
    for (const auto& entry : colours) {
      frames.emplace_back();
      for (uint8_t c : entry) {
        streams.push_back(EncodeRleFrame({{c, c}, {c, c}}));
        frames.back().push_back(OriginalSpriteFrame{nullptr, 0, 1, 1, 2, 2, nullptr});
      }
    }
    size_t k = 0;
    for (auto& entry : frames) {
      for (OriginalSpriteFrame& f : entry) f.stream = streams[k++].data();
      OriginalSpriteEntry e{};
      e.frames = entry.data();
      e.frameCount = static_cast<uint32_t>(entry.size());
      entries.push_back(e);
    }
    bundle = SpriteBundle{nullptr, nullptr, entries.data(), static_cast<uint32_t>(entries.size())};
  }
  std::vector<std::vector<uint8_t>> streams;
  std::vector<std::vector<OriginalSpriteFrame>> frames;
  std::vector<OriginalSpriteEntry> entries;
  SpriteBundle bundle{};
};

struct Cel {
  uint16_t entry;
  int32_t x, y;
  uint32_t id;
  bool point = false;
};

class ShipLook : public TownShipWorld {
 protected:
  void SetUp() override {
    TownShipWorld::SetUp();
    InitializeOriginalGameplayTuningDefaults();
    pixels_.assign(kW * kH, 0);
    g_drawSurfaceDesc = DDSURFACEDESC2{};
    g_drawSurfaceDesc.lpSurface = pixels_.data();
    g_drawSurfaceDesc.lPitch = kW;
    g_drawSurfaceDesc.dwWidth = kW;
    g_drawSurfaceDesc.dwHeight = kH;
    g_drawClipRect = RECT{0, 0, kW - 1, kH - 1};
    std::snprintf(savedLog_, sizeof savedLog_, "%s", g_logPath);
    std::snprintf(g_logPath, sizeof g_logPath, "%s", "test.log");
  }
  void TearDown() override {
    std::snprintf(g_logPath, sizeof g_logPath, "%s", savedLog_);
    for (AnimationBundle* b : bundles_) ReleaseAnimationBundle(b);
    g_shipAnimations[0] = nullptr;
    g_shipSpriteBundles[0] = nullptr;
    g_sailShipsAnimations = g_movingWakeBundles = g_pennantFlagBundles = nullptr;
    g_activeViewId = g_activeSimState = 0;
    g_presentationFlags = 0;
    TownShipWorld::TearDown();
  }
  // count animations of steps steps each, every step one cel of entry
  // entry's frame (step mod its frames).
  AnimationBundle* Plain(uint32_t count, uint32_t steps, uint16_t entry, SpriteBundle* sprites) {
    std::vector<AnbAnimation> animations(count);
    for (AnbAnimation& a : animations) {
      a.flags = kAnimationLoop;
      for (uint32_t s = 0; s < steps; ++s)
        a.steps.push_back({1, 0, {{entry, static_cast<uint16_t>(s % sprites->entries[entry].frameCount), 0, 0, 0}}});
    }
    return Read(LayOutAnimations(animations), count, sprites);
  }
  // One animation of one step with the cels given.
  AnimationBundle* Ship(const std::vector<Cel>& cels, SpriteBundle* sprites) {
    AnbAnimation a;
    a.steps.push_back({1, 0, {}});
    for (const Cel& c : cels) a.steps[0].cels.push_back({c.entry, 0, c.x, c.y, 0});
    std::vector<AnbNode> nodes = LayOutAnimations({a});
    size_t k = 0;
    for (AnbNode& n : nodes)
      if ((n.flags & 0x380) == kCelKindSprite && k < cels.size()) {
        n.nodeNumber = cels[k].id;
        if (cels[k].point) n.flags = static_cast<uint16_t>((n.flags & ~0x780) | kPointKind);
        ++k;
      }
    return Read(nodes, 1, sprites);
  }
  AnimationBundle* Read(const std::vector<AnbNode>& nodes, uint32_t count, SpriteBundle* sprites) {
    std::vector<uint8_t> bytes = WriteAnimationBundle(nodes, count);
    AnimationBundle* b = ReadAnimationBundleBytes(bytes.data(), bytes.size(), sprites);
    EXPECT_NE(b, nullptr);
    bundles_.push_back(b);
    return b;
  }
  uint8_t At(int x, int y) const { return pixels_[y * kW + x]; }
  int Said(const std::string& text) {
    std::string log = ReadTextFile("test.log");
    int n = 0;
    for (size_t at = log.find(text); at != std::string::npos; at = log.find(text, at + 1)) ++n;
    return n;
  }
  ScratchTree tree;
  std::vector<uint8_t> pixels_;
  std::vector<AnimationBundle*> bundles_;
  char savedLog_[kLogPathSize];
};

// The index of a step within its animation; -1 for none.
int32_t IndexOf(const void* stepNode) {
  auto* step = static_cast<const OriginalAnimationNode*>(stepNode);
  if (step == nullptr || step->upLink == nullptr) return -1;
  auto* animation = static_cast<const OriginalAnimationNode*>(step->upLink);
  return static_cast<int32_t>(step - static_cast<const OriginalAnimationNode*>(animation->child));
}
int32_t StepIndex(const OriginalShipOverlayRecord& o) {
  return IndexOf(reinterpret_cast<const void*>(static_cast<uintptr_t>(o.stepNode)));
}

}  // namespace

TEST_F(ShipLook, ASailingShipFliesItsFlagOnlyWithinItsRange) {
  Sprites sprites({{1, 2, 3, 4, 5, 6, 7, 8}});
  g_sailShipsAnimations = Plain(100, 8, 0, &sprites.bundle);
  g_activeViewId = kViewSailing;
  OriginalShip* flagship = CreateOriginalShip(0, kAllegiancePlayer);
  OriginalShip* ship = CreateOriginalShip(0, 2);
  ASSERT_NE(flagship, ship);
  struct Case {
    uint32_t distance;
    int32_t flagStep;
    int32_t shipStep;
  } cases[] = {{409600, 3, 1}, {409601, -1, 1}, {389120, 4, 0}, {0, 7, 0}};
  for (const Case& c : cases) {
    ship->playerDistance = c.distance;
    SelectOriginalShipVisualState(ship);
    EXPECT_EQ(StepIndex(ship->overlayRecords[1]), c.flagStep) << c.distance;
    EXPECT_EQ(IndexOf(ship->header.animation.stepNode), c.shipStep) << c.distance;
  }
  // Beyond the shown range a ship keeps what it had.
  void* before = ship->header.animation.stepNode;
  ship->playerDistance = 819200;
  ship->header.heading = 64;
  SelectOriginalShipVisualState(ship);
  EXPECT_EQ(ship->header.animation.stepNode, before);
}

TEST_F(ShipLook, BattlePartsShowTheirDamageAndAnUnknownPartIsSaidOnce) {
  // Entry 0: a side part whole, damaged, wrecked; 1: a mast; 2: a plain
  // cel; 3: the wake's two steps; 4: the flag's two steps.
  Sprites sprites({{10, 11, 12}, {20, 21, 22}, {30}, {40, 41}, {50, 51}});
  g_shipSpriteBundles[0] = &sprites.bundle;
  g_shipAnimations[0] = Ship({{0, 0, 4, 15},
                              {0, 4, 4, 16},
                              {0, 8, 4, 17},
                              {0, 12, 4, 18},
                              {0, 16, 4, 19},
                              {0, 20, 4, 20},
                              {1, 24, 4, 1},
                              {1, 28, 4, 2},
                              {2, 32, 4, 99}},
                             &sprites.bundle);
  g_movingWakeBundles = Plain(1, 2, 3, &sprites.bundle);
  g_pennantFlagBundles = Plain(17, 2, 4, &sprites.bundle);
  g_activeViewId = kViewBattle;
  g_activeSimState = kSimBattle;
  OriginalShip* ship = CreateOriginalShip(0, 1);
  ship->windDirection = 128;  // pennant animation 16
  uint8_t sides[6] = {192, 191, 47, 48, 255, 0};
  for (int i = 0; i < 6; ++i) ship->sideGroups[i].condition = sides[i];
  ship->mastGroups[0].condition = 164, ship->mastGroups[1].condition = 63;
  SelectOriginalShipVisualState(ship);
  ASSERT_NE(ship->header.animation.stepNode, nullptr);

  g_presentationFlags = kPresentationPaused;
  const OriginalShipOverlayRecord wake = ship->overlayRecords[0], flag = ship->overlayRecords[1];
  RenderShipForActiveView(&ship->header, 0, 8);
  uint8_t want[6] = {10, 11, 12, 11, 10, 12};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(At(4 * i, 12), want[i]) << "side " << i;
  EXPECT_EQ(At(24, 12), 20);  // mast at 164: whole
  EXPECT_EQ(At(28, 12), 22);  // mast at 63: wrecked
  EXPECT_EQ(At(32, 12), 30);  // drawn plainly
  EXPECT_GE(At(0, 8), 40);    // the wake at the ship's point
  EXPECT_GE(At(0, 24), 50);   // the flag over the main mast's cel
  EXPECT_EQ(ship->overlayRecords[0].stepNode, wake.stepNode);
  EXPECT_EQ(ship->overlayRecords[0].countdown, wake.countdown);
  EXPECT_EQ(ship->overlayRecords[1].stepNode, flag.stepNode);
  EXPECT_EQ(Said("galleon direction 1 has missing identifier."), 1);

  g_presentationFlags = 0;
  RenderShipForActiveView(&ship->header, 0, 8);
  EXPECT_EQ(Said("has missing identifier."), 1);
  bool wakeMoved = ship->overlayRecords[0].stepNode != wake.stepNode || ship->overlayRecords[0].countdown != wake.countdown;
  bool flagMoved = ship->overlayRecords[1].stepNode != flag.stepNode || ship->overlayRecords[1].countdown != flag.countdown;
  EXPECT_TRUE(wakeMoved);
  EXPECT_TRUE(flagMoved);
}

TEST_F(ShipLook, ASinkingShipsPartsSlideUnderTheirWaterLine) {
  Sprites sprites({{10, 11, 12}, {30}});
  g_shipSpriteBundles[0] = &sprites.bundle;
  g_shipAnimations[0] = Ship({{0, 0, 4, 15}, {1, 8, 4, 99}}, &sprites.bundle);
  g_activeViewId = kViewBattle;
  OriginalShip* ship = CreateOriginalShip(0, 1);
  SelectOriginalShipVisualState(ship);
  ship->sinkByte = 1;
  RenderShipForActiveView(&ship->header, 0, 8);  // afloat the cels cover rows 12 and 13
  EXPECT_EQ(At(0, 12), 0);
  EXPECT_EQ(At(0, 13), 10);
  EXPECT_EQ(At(0, 14), 0);   // below the part's water line
  EXPECT_EQ(At(8, 14), 30);  // a cel that is no part is not clipped
  EXPECT_EQ(Said("has missing identifier."), 0);
}

TEST_F(ShipLook, WithoutAPictureNothingIsDrawnOrSelected) {
  g_activeViewId = kViewBattle;
  OriginalShip* ship = CreateOriginalShip(0, 1);
  SelectOriginalShipVisualState(ship);  // no bundle loaded
  EXPECT_EQ(ship->header.animation.node, nullptr);
  RenderShipForActiveView(&ship->header, 10, 10);
  for (uint8_t p : pixels_) ASSERT_EQ(p, 0);
  SetShipDisplayHeading(nullptr, 40, nullptr);
}
