// Effect entities: the shared motion in each view, the terrain contact and
// its slopes, the lifetime rule, the delayed splash, the debris burst, the
// smoke marker's phases, the four-pixel effect, and the creators' draws.
#include "effect_fixture.h"
#include "entity/building_marker_effect.h"
#include "entity/entity.h"
#include "gfx/gfx_fixture.h"
#include "shell/image_vars.h"
#include "terrain/terrain_contact.h"

namespace {

class Effects : public EffectWorld {
 protected:
  OriginalEntity* Effect(int32_t x, int32_t y, int32_t z = 0) {
    OriginalEntity* e = Make(2);
    e->x = static_cast<uint32_t>(x), e->y = static_cast<uint32_t>(y), e->z = static_cast<uint32_t>(z);
    e->viewMask = kViewBattle;
    return e;
  }
};

TEST_F(Effects, MotionByViewWithTheDormantMultiplierAndTheVerticalSixteenth) {
  struct Case {
    uint32_t view;
    bool dormant;
    int32_t dx, dy, dz;
  } cases[] = {
      // speed 32 toward heading 64 (larger x), climbing at heading 64.
      {kViewBattle, false, 32, 0, 2},       // z at a sixteenth of the speed
      {kViewBattle, true, 128, 0, 128},     // mask 3: four times as far, climbing at full speed
      {kViewSailing, false, 2048, 0, 128},  // >> 9
      {kViewSailing, true, 8192, 0, 8192}, {kViewCaribbeanMap, true, 262144, 0, 262144},  // >> 2 and no multiplier
      {kViewFrontPort, false, 0, 0, 0},
  };
  for (const Case& c : cases) {
    g_activeViewId = c.view;
    OriginalEntity* e = Effect(100000, 100000, 50);
    e->speed = 32, e->heading = 64, e->climb = 64, e->cadenceMask = 3;
    e->flags |= kEntityNoTerrainRefresh | (c.dormant ? kEntityDormant : 0);
    UpdateOriginalEffectMotion(e);
    EXPECT_EQ(EntityX(e) - 100000, c.dx) << c.view << " " << c.dormant;
    EXPECT_EQ(EntityY(e) - 100000, c.dy) << c.view << " " << c.dormant;
    EXPECT_EQ(static_cast<int32_t>(e->z) - 50, c.dz) << c.view << " " << c.dormant;
    ReleaseOriginalEntity(e);
  }
  g_activeViewId = kViewBattle;
  OriginalEntity* up = Effect(0, 1000);
  up->speed = 32768, up->heading = 0, up->flags |= kEntityNoTerrainRefresh;
  UpdateOriginalEffectMotion(up);
  EXPECT_EQ(EntityY(up), 1000 - 32768);  // heading 0 runs toward smaller y
}

// Before the assets load there is no sine table: an effect stands still.
TEST_F(Effects, MotionWithoutASineTableStandsStill) {
  g_sinCosineTable = nullptr;
  for (uint32_t view : {kViewBattle, kViewSailing, kViewCaribbeanMap}) {
    g_activeViewId = view;
    OriginalEntity* e = Effect(5000, 6000, 70);
    e->speed = 64, e->heading = 40, e->climb = 10, e->flags |= kEntityDormant;
    UpdateOriginalEffectMotion(e);
    EXPECT_EQ(EntityX(e), 5000) << view;
    EXPECT_EQ(EntityY(e), 6000) << view;
    EXPECT_EQ(e->z, 70u) << view;
    ReleaseOriginalEntity(e);
  }
}

TEST_F(Effects, TerrainRefreshOnCellAndDiagonalCrossingsOnly) {
  struct Case {
    int32_t ox, oy, nx, ny;
    bool refresh;
  } cases[] = {
      {16 * 10, 16 * 20, 16 * 20, 16 * 10, true},   // across the falling diagonal
      {16 * 10, 16 * 20, 16 * 20, 16 * 30, false},  // parallel to it, same side of both
      {16 * 10, 16 * 10, 16 * 40, 16 * 40, true},   // across the rising diagonal
      {16 * 10, 16 * 10, 16 * 20, 16 * 20, false},  // along the falling one
      {1000, 500, 1030, 500, true},                 // into the next cell
      {-16, 0, 16, 0, true},                        // negative cell
  };
  for (const Case& c : cases)
    EXPECT_EQ(OriginalEffectMoveNeedsTerrainRefresh(c.ox, c.oy, c.nx, c.ny) != 0, c.refresh)
        << c.ox << "," << c.oy << " -> " << c.nx << "," << c.ny;

  OriginalTerrainNode mesh{};
  g_mesh = &mesh;
  OriginalEntity* e = Effect(16 * 10, 16 * 20);
  e->speed = 160, e->heading = 32;  // 113 units toward larger x and smaller y: across the falling diagonal
  UpdateOriginalEffectMotion(e);
  EXPECT_EQ(g_lookups, 1);
  g_lookups = 0;
  OriginalEntity* still = Effect(16 * 10, 16 * 20);
  still->speed = 16, still->heading = 96;  // parallel to the falling diagonal
  UpdateOriginalEffectMotion(still);
  EXPECT_EQ(g_lookups, 0);
  still->flags |= kEntityNoTerrainRefresh;
  still->x = 1020, still->heading = 64;
  UpdateOriginalEffectMotion(still);
  EXPECT_EQ(g_lookups, 0);
}

TEST_F(Effects, SlopeBytesForEverySplitAndTheUnchangedCase) {
  constexpr int32_t kNone = -1, kKeep = -2;
  struct Case {
    int32_t h0, h1, h2, h3;
    uint32_t split;
    int32_t b, c, slope;
  } cases[] = {
      {0, 10, 0, 0, 1, 5, 5, 96},     {10, 0, 0, 0, 1, 5, 5, 224},  {5, 5, 0, 0, 1, 5, 5, kNone},
      {0, 10, 0, 0, 1, 60, 60, 224},  {0, 0, 5, 5, 1, 60, 60, 128}, {0, 0, 4, 5, 1, 60, 60, 96},
      {0, 5, 0, 5, 1, 60, 60, kNone}, {10, 0, 0, 0, 2, 40, 5, 160}, {0, 10, 0, 0, 2, 40, 5, 32},
      {10, 0, 0, 0, 2, 5, 40, 32},    {0, 0, 10, 0, 2, 5, 40, 160}, {0, 0, 0, 9, 2, 5, 40, kNone},
      {0, 0, 10, 0, 0, 5, 5, 128},    {10, 10, 0, 0, 0, 5, 5, 0},   {3, 3, 3, 0, 0, 5, 5, kNone},
      {0, 10, 20, 0, 0, 5, 5, kKeep}, {0, 10, 0, 0, 0, 5, 5, 64},   {10, 0, 10, 0, 0, 5, 5, 192},
  };
  for (const Case& c : cases) {
    OriginalTerrainNode mesh{};
    mesh.heightNW = c.h0 << 8, mesh.heightNE = c.h1 << 8, mesh.heightSW = c.h2 << 8;
    mesh.heightSE = c.h3 << 8, mesh.flags = c.split;
    g_mesh = &mesh;
    OriginalEntity* e = Effect(c.b * 16 + 5 * 1024, c.c * 16 + 7 * 1024);
    e->slopeHeading = 77;
    e->flags |= kEntitySlopedContact;
    RefreshOriginalEntityTerrainContact(e);
    bool sloped = (e->flags & kEntitySlopedContact) != 0;
    int32_t where = c.split * 100 + c.b;
    EXPECT_EQ(EntityExtension(e)->terrainNode, EntityLink(&mesh)) << where;
    EXPECT_EQ(e->terrainClass, 255) << where;
    if (c.slope >= 0) {
      EXPECT_TRUE(sloped) << where;
      EXPECT_EQ(e->slopeHeading, c.slope) << where;
    } else {
      EXPECT_EQ(sloped, c.slope == kKeep) << where;
      EXPECT_EQ(e->slopeHeading, 77) << where;
    }
    ReleaseOriginalEntity(e);
  }
}

TEST_F(Effects, ContactOutsideTheMeshDormancyAndTheSailingView) {
  OriginalEntity* e = Effect(100, 100);
  e->terrainClass = 9, e->flags |= kEntitySlopedContact;
  RefreshOriginalEntityTerrainContact(e);  // no record: nothing changes
  EXPECT_EQ(e->terrainClass, 9);
  EXPECT_NE(e->flags & kEntitySlopedContact, 0u);
  OriginalTerrainNode mesh{};
  g_mesh = &mesh;
  e->flags |= kEntityDormant;
  RefreshOriginalEntityTerrainContact(e);
  EXPECT_EQ(e->terrainClass, 9);
  e->flags &= ~kEntityDormant;
  g_activeViewId = kViewSailing;
  EntityExtension(e)->terrainNode = 1234;
  RefreshOriginalEntityTerrainContact(e);
  EXPECT_EQ(EntityExtension(e)->terrainNode, 0u);
  EXPECT_EQ(e->terrainClass, 255);
  EXPECT_EQ(e->flags & kEntitySlopedContact, 0u);
}

TEST_F(Effects, LifetimeRuleAndTheTurningEffects) {
  AnimationBundle* bundle = Bundle(4);
  OriginalEntity* e = Effect(0, 0);
  ASSERT_TRUE(SelectAnimationDirection(&e->animation, bundle, 2));
  e->speed = 5, e->heading = 10;
  EXPECT_TRUE(UpdateOriginalNegativeTurningEffect(e));  // step 0 is even
  EXPECT_EQ(e->speed, 4u);
  EXPECT_EQ(e->heading, 8);
  Step();
  EXPECT_TRUE(UpdateOriginalPositiveTurningEffect(e));  // odd step: no change
  EXPECT_EQ(e->heading, 8);
  EXPECT_TRUE(UpdateOriginalAcceleratingAnimationEffect(e));
  EXPECT_EQ(e->speed, 5u);
  e->animation.flags &= ~kAnimationRunning;
  EXPECT_FALSE(UpdateOriginalAnimationLifetime(e));
  EXPECT_NE(e->flags & kEntityReleased, 0u);
}

TEST_F(Effects, DelayedSplashSelectsOnCountdownOneAndReleasesOnZero) {
  g_mainAnimationBundle = Bundle(40);
  OriginalWorldPoint point{5000, 6000, 0};
  RandReplica r = Replica();
  CreateOriginalDelayedRadialEffects(&point, 2, 300);
  std::vector<OriginalEntity*> made = OfClass(2);
  ASSERT_EQ(made.size(), 2u);
  for (OriginalEntity* e : made) {  // angle, distance, countdown in this order
    uint32_t angle = static_cast<uint32_t>(r.Next()) & 255;
    int32_t distance = r.Next() % 300;
    EXPECT_EQ(EntityX(e), 5000 + ((distance * sine_[angle]) >> 15));
    EXPECT_EQ(EntityY(e), 6000 - ((distance * sine_[angle + 64]) >> 15));
    EXPECT_EQ(e->speed, static_cast<uint32_t>(r.Next() & 7));
  }
  OriginalEntity* one = made[0];
  one->speed = 1;
  RandReplica next = Replica();
  EXPECT_TRUE(UpdateOriginalDelayedAnimationEffect(one));
  EXPECT_EQ(Playing(one, g_mainAnimationBundle), 34 + next.Next() % 3);
  next.Next();  // the sound roll
  OriginalEntity* zero = made[1];
  zero->speed = 0;
  EXPECT_FALSE(UpdateOriginalDelayedAnimationEffect(zero));  // nothing selected: released at once
  EXPECT_NE(zero->flags & kEntityReleased, 0u);
  OriginalEntity* waiting = Effect(0, 0);
  waiting->speed = 3;
  EXPECT_TRUE(UpdateOriginalDelayedAnimationEffect(waiting));
  EXPECT_EQ(waiting->speed, 2u);
  EXPECT_EQ(waiting->animation.node, nullptr);
}

TEST_F(Effects, MissingBundleOrZeroRadiusDoNoHarm) {
  OriginalWorldPoint point{700, 800, 0};
  CreateOriginalDelayedRadialEffects(&point, 3, 0);  // mended: on the point
  for (OriginalEntity* e : OfClass(2)) {
    EXPECT_EQ(EntityX(e), 700);
    EXPECT_EQ(EntityY(e), 800);
    e->speed = 1;
    EXPECT_TRUE(UpdateOriginalDelayedAnimationEffect(e));   // no bundle: nothing selected
    EXPECT_FALSE(UpdateOriginalDelayedAnimationEffect(e));  // released by the lifetime rule
  }
  EXPECT_EQ(CreateOriginalDirectionalCompositeEffect(&point, 40), 0);
  OriginalEntity* drawn = OfClass(2).back();
  DrawOriginalEffectCelsWithoutRemap(drawn, 10, 10);  // a null step draws nothing
  CompositeOriginalAmbientShipEffect(drawn, 10, 10);
}

TEST_F(Effects, TemporaryAnimationsDrawInOrderAndTheLastStandsOnThePoint) {
  AnimationBundle* bundle = Bundle(2);
  OriginalWorldPoint point{10000, 20000, 0};
  RandReplica r = Replica();
  CreateOriginalTemporaryAnimations(bundle, &point, 3, 64);
  std::vector<OriginalEntity*> made = OfClass(2);
  ASSERT_EQ(made.size(), 3u);
  for (size_t i = 0; i < made.size(); ++i) {
    OriginalEntity* e = made[i];
    bool last = i + 1 == made.size();
    if (last) {
      EXPECT_EQ(EntityX(e), 10000);
      EXPECT_EQ(EntityY(e), 20000);
      EXPECT_EQ(e->z, 0u);
    } else {
      EXPECT_EQ(EntityX(e), 10000 + r.Next() % 64 - 32);
      EXPECT_EQ(EntityY(e), 20000 + r.Next() % 64 - 32);
      EXPECT_EQ(e->z, static_cast<uint32_t>(r.Next() % 10 + 10));
    }
    EXPECT_NE(e->flags & kEntityNotHoverable, 0u);
    EXPECT_EQ(Playing(e, bundle), 0);
    if (r.Next() % 4 == 0 || last) r.Next();
  }
  EXPECT_EQ(OriginalRandState(), r.state);
}

TEST_F(Effects, DebrisBurstMakesFivePuffsAStepAroundItsStepOffsets) {
  AnimationBundle* bundle = Bundle(1);
  OriginalEntity* e = Effect(40000, 50000, 12);
  ASSERT_TRUE(SelectAnimationDirection(&e->animation, bundle, 0));
  auto* step = static_cast<OriginalAnimationNode*>(e->animation.stepNode);
  step->x = 20, step->y = 8;
  RandReplica r = Replica();
  EXPECT_TRUE(UpdateOriginalTemporaryAnimation(e));
  std::vector<OriginalEntity*> puffs = OfClass(2);
  ASSERT_EQ(puffs.size(), 6u);
  for (size_t i = 1; i < puffs.size(); ++i) {
    int32_t ox = 5 + r.Next() % 11 - 10, oy = 2 + r.Next() % 5 - 4;
    EXPECT_EQ(EntityX(puffs[i]), 40000 + ox * 16);
    EXPECT_EQ(EntityY(puffs[i]), 50000 + oy * 16);
    EXPECT_EQ(puffs[i]->z, 12u);
  }
  EXPECT_TRUE(UpdateOriginalTemporaryAnimation(e));
  EXPECT_EQ(OfClass(2).size(), 11u);
  e->animation.flags &= ~kAnimationRunning;
  EXPECT_FALSE(UpdateOriginalTemporaryAnimation(e));
  EXPECT_NE(e->flags & kEntityReleased, 0u);
}

TEST_F(Effects, SmokeMarkerRisesDriftsFadesAndRaisesNearbySmokeCounters) {
  g_markerEffectBundle = Bundle(17, true);
  RandReplica r = Replica();
  OriginalEntity* e = CreateOriginalShipMarkerEffect(3000, 4000, 20);
  ASSERT_NE(e, nullptr);
  auto* m = reinterpret_cast<OriginalBuildingMarkerEffect*>(e);
  EXPECT_EQ(m->lifetime, (r.Next() & 63) + 60);
  int32_t climb = r.Next() % 3 - 1;
  EXPECT_EQ(static_cast<int8_t>(e->climb), climb);
  EXPECT_EQ(Playing(e, g_markerEffectBundle), 8 + r.Next() % 3);
  EXPECT_EQ(m->startDelay, 30);
  EXPECT_EQ(e->flags & (kEntityNotHoverable | kEntityNoTerrainRefresh | 0x2),
            kEntityNotHoverable | kEntityNoTerrainRefresh | 0x2);
  EXPECT_EQ(e->drawCallback, reinterpret_cast<void*>(DrawOriginalBuildingMarkerEffect));

  auto* near = reinterpret_cast<OriginalShip*>(Make(1));
  near->header.x = 3500, near->header.y = 4000;
  near->headingAccumulator = 59;
  auto* far = reinterpret_cast<OriginalShip*>(Make(1));
  far->header.x = 3000 + 2000, far->header.y = 4000;
  e->cadenceTag = 0;
  for (int i = 0; i < 31; ++i) {
    EXPECT_TRUE(UpdateOriginalShipMarkerEffect(e));
    Step();
  }
  EXPECT_EQ(m->startDelay, 0);
  og_pack_g_currentEntityCadence = 32;
  for (int i = 0; i < 3; ++i) {
    EXPECT_TRUE(UpdateOriginalShipMarkerEffect(e));
    og_pack_g_currentEntityCadence += 8;  // agrees in three bits, in four every other time
  }
  EXPECT_EQ(near->headingAccumulator, 60);  // raised up to 60
  EXPECT_EQ(far->headingAccumulator, 0);

  int32_t rising = Playing(e, g_markerEffectBundle);
  e->animation.flags &= ~kAnimationRunning;
  EXPECT_TRUE(UpdateOriginalShipMarkerEffect(e));
  EXPECT_EQ(Playing(e, g_markerEffectBundle), rising + 3);
  EXPECT_NE(e->flags & kEntityNoTerrainHeight, 0u);
  m->lifetime = 1;
  EXPECT_TRUE(UpdateOriginalShipMarkerEffect(e));  // lifetime 0, not wrapped yet
  EXPECT_EQ(Playing(e, g_markerEffectBundle), rising + 3);
  e->animation.flags |= kAnimationWrapped;
  EXPECT_TRUE(UpdateOriginalShipMarkerEffect(e));
  EXPECT_EQ(Playing(e, g_markerEffectBundle), rising + 6);
  EXPECT_TRUE(UpdateOriginalShipMarkerEffect(e));  // fading while it runs
  e->animation.flags &= ~kAnimationRunning;
  EXPECT_FALSE(UpdateOriginalShipMarkerEffect(e));
  EXPECT_NE(e->flags & kEntityReleased, 0u);
}

TEST_F(Effects, SmokeMarkerBelowTheGroundClimbsOneUnitAStep) {
  g_markerEffectBundle = Bundle(17);
  OriginalTerrainNode mesh{};
  mesh.heightNW = mesh.heightNE = mesh.heightSW = mesh.heightSE = 30 << 8;  // flat ground 30 rows down
  g_mesh = &mesh;
  OriginalEntity* e = CreateOriginalShipMarkerEffect(100, 100, -25);
  ASSERT_NE(e, nullptr);
  for (int i = 0; i < 5; ++i) UpdateOriginalShipMarkerEffect(e);
  EXPECT_EQ(static_cast<int32_t>(e->z), -20);  // -25 - 10 < -30 until z reaches -20
  EXPECT_EQ(e->climb, 2);
  RandReplica r = Replica();
  UpdateOriginalShipMarkerEffect(e);  // high enough: a new climb is drawn
  EXPECT_EQ(static_cast<int32_t>(e->z), -20);
  EXPECT_EQ(static_cast<int8_t>(e->climb), (r.Next() & 7) - 3);
}

TEST_F(Effects, ShipCelOffsetsAndTheCelSmokeDraws) {
  struct Case {
    uint8_t heading;
    int32_t cx, cy, dx, dy, dz;
  } cases[] = {
      {0, 10, 5, 160, -320, 15},  // across the hull: dy from the cosine, negated below heading 128
      {64, 10, 5, 160, 0, 5},
      {128, -4, 2, -64, 128, -2},
      {192, -4, 2, -64, 0, 2},
  };
  for (const Case& c : cases) {
    OriginalEntity ship{};
    ship.heading = c.heading;
    OriginalAnimationNode cel{};
    cel.x = static_cast<uint32_t>(c.cx), cel.y = static_cast<uint32_t>(c.cy);
    int32_t dx = 0, dy = 0, dz = 0;
    GetOriginalShipCelEffectOffset(&ship, &cel, &dx, &dy, &dz);
    EXPECT_EQ(dx, c.dx) << int{c.heading};
    EXPECT_EQ(dy, c.dy) << int{c.heading};
    EXPECT_EQ(dz, c.dz) << int{c.heading};
  }
  g_markerEffectBundle = Bundle(17);
  OriginalEntity* ship = Make(1);
  ship->x = 50000, ship->y = 60000, ship->heading = 64;
  OriginalAnimationNode cel{};
  cel.x = 2, cel.y = 3;
  RandReplica r = Replica();
  EmitOriginalShipCelEffect(ship, &cel);
  std::vector<OriginalEntity*> smoke = OfClass(2);
  ASSERT_EQ(smoke.size(), 1u);
  EXPECT_EQ(EntityX(smoke[0]), 50000 + 32 + (r.Next() & 255) - 128);
  EXPECT_EQ(EntityY(smoke[0]), 60000 + (r.Next() & 255) - 128);
  EXPECT_EQ(static_cast<int32_t>(smoke[0]->z), -3);
}

class FourPixels : public GfxTest {
 protected:
  void SetUp() override {
    GfxTest::SetUp();
    TownWorld::Reset();
    g_backBufferSurface = Offscreen(64, 32);
    ASSERT_NE(g_backBufferSurface, nullptr);
    OriginalSrand(99);
  }
  void TearDown() override {
    g_backBufferSurface->table->Release(g_backBufferSurface);
    g_backBufferSurface = nullptr;
    TownWorld::Reset();
    GfxTest::TearDown();
  }
  std::vector<std::pair<int, int>> Painted(uint8_t colour) const {
    std::vector<std::pair<int, int>> out;
    ShimSurface* s = g_backBufferSurface;
    for (int y = 0; y < s->height; ++y)
      for (int x = 0; x < s->width; ++x)
        if (s->pixels[y * s->pitch + x] == colour) out.emplace_back(x, y);
    return out;
  }
};

TEST_F(FourPixels, SpeedEightWritesIndex176InsideTheBufferOnly) {
  OriginalEntity* e = AllocateOriginalEntityByClass(2);
  e->speed = 8;
  RandReplica r{OriginalRandState()};
  DrawOriginalFourPixelEffect(e, 10, 20);
  std::vector<std::pair<int, int>> want;
  for (int row : {20, 20, 21, 21}) want.emplace_back(10 + (r.Next() & 1), row);
  std::sort(want.begin(), want.end());
  want.erase(std::unique(want.begin(), want.end()), want.end());
  std::vector<std::pair<int, int>> got = Painted(176);
  std::sort(got.begin(), got.end(),
            [](auto a, auto b) { return a.second != b.second ? a.second < b.second : a.first < b.first; });
  std::sort(want.begin(), want.end(),
            [](auto a, auto b) { return a.second != b.second ? a.second < b.second : a.first < b.first; });
  EXPECT_EQ(got, want);
  ShimSurface* s = g_backBufferSurface;
  std::memset(s->pixels, 0, static_cast<size_t>(s->pitch) * s->height);
  for (auto [x, y] : {std::pair{62, 5}, std::pair{5, 30}, std::pair{-1, 5}, std::pair{5, -1}})
    DrawOriginalFourPixelEffect(e, x, y);
  e->speed = 9;  // mended: beyond the ramp
  DrawOriginalFourPixelEffect(e, 5, 5);
  for (int y = 0; y < s->height; ++y)
    for (int x = 0; x < s->width; ++x) ASSERT_EQ(s->pixels[y * s->pitch + x], 0) << x << "," << y;
  e->speed = 0;
  DrawOriginalFourPixelEffect(e, 61, 29);  // the last place that fits
  EXPECT_FALSE(Painted(185).empty());
}

}  // namespace
