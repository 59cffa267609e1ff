// World geometry: both conversions in the four scales, the camera's clamp
// and its no-op, the centring and follow rules, the heading step, the
// percent roll and the animation reset.
#include <cstring>
#include <vector>

#include "entity/camera.h"
#include "entity/world_geometry.h"
#include "entity/world_services.h"
#include "entity_fixture.h"
#include "gfx/image_vars.h"
#include "gfx/presentation_flags.h"
#include "gfx/ui_root_types.h"
#include "runtime/random.h"

namespace {

class Geometry : public EntityWorld {
 protected:
  void SetUp() override {
    EntityWorld::SetUp();
    viewport_ = Viewport(10, 20, 617, 595);
    g_viewportNode = &viewport_;
    g_presentationFlags = 0;
    g_cameraOriginX = g_cameraOriginY = g_cameraTargetX = g_cameraTargetY = 0;
  }
  void TearDown() override {
    g_viewportNode = nullptr;
    g_activeViewId = 0;
    g_presentationFlags = 0;
    g_selectedEntity = nullptr;
    EntityWorld::TearDown();
  }
  OriginalControlNode viewport_;
};

TEST_F(Geometry, BothConversionsInTheFourScales) {
  struct Case {
    uint32_t view, flags;
    int32_t wx, wy, sx, sy;  // world point and its screen point with origin (2,560,000, 1,280,000)
  } cases[] = {
      {kViewCaribbeanMap, 0, 3408590, 3406230, 10 + 10 - 7, 20 + 10 - 3},
      {kViewCaribbeanMap, kPresentationMapZoomed, 1553470, 1551510, 10 + 10 - 16, 20 + 10 - 8},
      {kViewSailing, 0, 2560000 + 25600, 1280000 + 2560, 10 + 10, 20 + 1},
      {kViewBattle, 0, 2560000 + 160, 1280000 + 320, 10 + 10, 20 + 10},
  };
  for (const Case& c : cases) {
    g_activeViewId = c.view;
    g_presentationFlags = c.flags;
    g_cameraOriginX = 2560000, g_cameraOriginY = 1280000;
    int32_t sx = -1, sy = -1;
    WorldToScreen(c.wx, c.wy, &sx, &sy);
    EXPECT_EQ(sx, c.sx) << c.view << "/" << c.flags;
    EXPECT_EQ(sy, c.sy) << c.view << "/" << c.flags;
  }
  // Back from the screen: the unzoomed map ignores the origin.
  g_activeViewId = kViewCaribbeanMap, g_presentationFlags = 0;
  int32_t x = 0, y = 0;
  ScreenToWorld(12, 23, &x, &y);
  EXPECT_EQ(x, 2 * 340859);
  EXPECT_EQ(y, 3 * 340623);
  g_presentationFlags = kPresentationMapZoomed;
  ScreenToWorld(12, 23, &x, &y);
  EXPECT_EQ(x, 2560000 + 2 * 155347);
  EXPECT_EQ(y, 1280000 + 3 * 155151);
  // Another view leaves the outputs alone.
  g_activeViewId = kViewFrontPort;
  x = y = 7;
  WorldToScreen(100, 100, &x, &y);
  ScreenToWorld(100, 100, &x, &y);
  EXPECT_EQ(x, 7);
  EXPECT_EQ(y, 7);
}

TEST_F(Geometry, BattleRoundTripStaysWithinOnePixel) {
  g_activeViewId = kViewBattle;
  g_cameraOriginX = 123457, g_cameraOriginY = 98765;
  for (int32_t wx : {123457, 123470, 200001, 1000015})
    for (int32_t wy : {98765, 98800, 150031, 700063}) {
      int32_t sx = 0, sy = 0, bx = 0, by = 0;
      WorldToScreen(wx, wy, &sx, &sy);
      ScreenToWorld(sx, sy, &bx, &by);
      EXPECT_LT(std::abs(bx - wx), 16) << wx;
      EXPECT_LT(std::abs(by - wy), 32) << wy;
    }
}

TEST_F(Geometry, CameraClampsWritesBackAndSkipsWhenUnchanged) {
  g_activeViewId = kViewSailing;
  g_cameraTargetX = -5, g_cameraTargetY = 200000000;
  ApplyWorldViewCamera(0);
  EXPECT_EQ(g_cameraTargetX, 0);
  EXPECT_EQ(g_cameraTargetY, 163840000);
  EXPECT_EQ(g_cameraOriginX, 0);
  EXPECT_EQ(g_cameraOriginY, 163840000);
  // Unchanged and not forced: not even clamped.
  g_cameraTargetX = g_cameraOriginX = -5;
  ApplyWorldViewCamera(0);
  EXPECT_EQ(g_cameraTargetX, -5);
  ApplyWorldViewCamera(1);
  EXPECT_EQ(g_cameraTargetX, 0);
  // The map view never moves its origin.
  g_activeViewId = kViewCaribbeanMap;
  g_cameraTargetX = 5000;
  ApplyWorldViewCamera(0);
  EXPECT_EQ(g_cameraOriginX, 0);
}

TEST_F(Geometry, CentringAndFollowingTheSelectedEntity) {
  OriginalEntity* ship = Make(1);
  ship->x = 1000000, ship->y = 2000639;
  g_activeViewId = kViewBattle;
  CenterOriginalCameraOnEntity(ship);
  EXPECT_EQ(g_cameraTargetX, 1000000 - 4768);
  EXPECT_EQ(g_cameraTargetY, 2000639 - 9184);
  CenterOriginalCameraOnEntity(nullptr);
  EXPECT_EQ(g_cameraTargetX, 1000000 - 4768);
  g_activeViewId = kViewSailing;
  CenterOriginalCameraOnPoint(700000, 700000);
  EXPECT_EQ(g_cameraTargetX, 700000 - 696320);
  // The sailing view snaps the followed entity down to 640 units.
  g_presentationFlags = kPresentationSingleSelection;
  g_selectedEntity = ship;
  UpdateOriginalBattleCameraTracking();
  EXPECT_EQ(g_cameraTargetX, 1000000 / 640 * 640 - 696320);
  EXPECT_EQ(g_cameraTargetY, 2000000 - 696320);
  g_activeViewId = kViewFrontPort;
  g_cameraTargetX = 1;
  CenterOriginalCameraOnPoint(700000, 700000);
  UpdateOriginalBattleCameraTracking();
  EXPECT_EQ(g_cameraTargetX, 1);
}

uint8_t g_scrolledHeading = 0;
int g_scrolls = 0;

TEST_F(Geometry, TheBattleCameraScrollsTowardTheScreenEdgeUnderThePointer) {
  const EntityWorldServices saved = ::EntityWorld();
  EntityWorldServices services = saved;
  services.moveBattleCamera = [](uint8_t heading) { g_scrolledHeading = heading, ++g_scrolls; };
  services.constrainBattleCamera = nullptr;
  SetEntityWorldServices(services);
  g_activeViewId = kViewBattle;
  g_uiCurrentNode = &viewport_;
  struct Case {
    int32_t x, y;
    uint8_t heading;
  } cases[] = {{790, 300, 64}, {5, 300, 192}, {400, 5, 0}, {400, 590, 128}};
  for (const Case& c : cases) {
    g_scrolls = 0;
    g_pointerPositionX = c.x, g_pointerPositionY = c.y;
    UpdateOriginalBattleCameraTracking();
    EXPECT_EQ(g_scrolls, 1) << c.x << "," << c.y;
    EXPECT_EQ(g_scrolledHeading, c.heading) << c.x << "," << c.y;
  }
  g_scrolls = 0;
  g_pointerPositionX = 400, g_pointerPositionY = 300;
  UpdateOriginalBattleCameraTracking();
  EXPECT_EQ(g_scrolls, 0) << "away from the edges the camera stays";
  g_uiCurrentNode = nullptr;
  g_pointerPositionX = g_pointerPositionY = 0;
  SetEntityWorldServices(saved);
}

TEST_F(Geometry, HeadingStepsUseTheSineTableWithArithmeticShifts) {
  std::vector<int32_t> sine(320, 0);
  sine[0] = 0, sine[64] = 32768, sine[128] = 0, sine[192] = -32768, sine[256] = 0;
  sine[32] = 23170, sine[96] = 23170;
  int32_t* saved = g_sinCosineTable;
  g_sinCosineTable = sine.data();
  int32_t x = 0, y = 0;
  OffsetOriginalPositionByHeading(1000, 1000, 0, 100, &x, &y);  // up the screen
  EXPECT_EQ(x, 1000);
  EXPECT_EQ(y, 900);
  OffsetOriginalPositionByHeading(1000, 1000, 64, 100, &x, &y);  // toward larger x
  EXPECT_EQ(x, 1100);
  EXPECT_EQ(y, 1000);
  OffsetOriginalPositionByHeading(0, 0, 32, -3, &x, &y);  // -2.1 shifts down to -3
  EXPECT_EQ(x, -3);
  EXPECT_EQ(y, 3);
  OffsetOriginalPositionByHeading(0, 0, 64, 200000000, &x, &y);  // the product needs 64 bits
  EXPECT_EQ(x, 200000000);
  g_sinCosineTable = saved;
}

TEST_F(Geometry, PercentRollDrawsOnlyBetweenTheBounds) {
  uint32_t calls = g_originalRandCalls;
  EXPECT_TRUE(OriginalRandomThreshold(100));
  EXPECT_TRUE(OriginalRandomThreshold(250));
  EXPECT_FALSE(OriginalRandomThreshold(0));
  EXPECT_FALSE(OriginalRandomThreshold(static_cast<uint8_t>(256)));
  EXPECT_EQ(g_originalRandCalls, calls);
  // Low seven bits above 100 are drawn again, so 50 hits 50 of every 101.
  OriginalSrand(1);
  int hits = 0;
  for (int i = 0; i < 2020; ++i) hits += OriginalRandomThreshold(50);
  EXPECT_NEAR(hits, 1000, 120);  // 50 / 101 of the rolls
}

TEST_F(Geometry, ResetZeroesEveryAnimationOfShipsAndBuildings) {
  auto* ship = reinterpret_cast<OriginalShip*>(Make(1));
  auto* building = reinterpret_cast<OriginalBuilding*>(Make(6));
  OriginalEntity* unit = Make(4);
  MoveOriginalEntityToInactiveList(unit);
  std::memset(&ship->header.animation, 0xab, sizeof ship->header.animation);
  std::memset(ship->overlayRecords, 0xab, sizeof ship->overlayRecords);
  std::memset(&building->iconAnimation, 0xab, sizeof building->iconAnimation);
  std::memset(&building->destructionAnimation, 0xab, sizeof building->destructionAnimation);
  std::memset(&unit->animation, 0xab, sizeof unit->animation);
  ResetAllOriginalEntityViewAnimations();
  const AnimationInstance zero{};
  EXPECT_EQ(std::memcmp(&ship->header.animation, &zero, sizeof zero), 0);
  const OriginalShipOverlayRecord noOverlay{};
  for (const OriginalShipOverlayRecord& a : ship->overlayRecords) EXPECT_EQ(std::memcmp(&a, &noOverlay, sizeof noOverlay), 0);
  EXPECT_EQ(std::memcmp(&building->iconAnimation, &zero, sizeof zero), 0);
  EXPECT_EQ(std::memcmp(&building->destructionAnimation, &zero, sizeof zero), 0);
  EXPECT_EQ(std::memcmp(&unit->animation, &zero, sizeof zero), 0);  // the inactive ring too
  ResetOriginalEntityViewAnimations(nullptr);
}

}  // namespace
