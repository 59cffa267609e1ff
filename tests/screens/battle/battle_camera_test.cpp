// The battle camera: the pull of the view centre back within 81,920 world
// units of the nearest own ship or land unit (none once the flagship is
// released), the screen point's world point by view, and the nearest town
// object of a kind with the chest rule and ties.
#include <cmath>

#include "battle_update_fixture.h"
#include "entity/point_geometry.h"
#include "screens/battle/battle_camera.h"

namespace {

using BattleCamera = BattleUpdateTest;

struct PullCase {
  int32_t dx, dy;     // the view centre from the flagship
  bool pulled;        // the centre moves
  const char* label;
};

int32_t CentreX() { return g_cameraTargetX + 4768; }
int32_t CentreY() { return g_cameraTargetY + 9184; }

TEST_F(BattleCamera, TheCentreIsPulledBackToExactlyTheReachOnItsOwnLine) {
  const PullCase cases[] = {
      {81919, 0, false, "just inside, right"},
      {0, -81919, false, "just inside, up"},
      {81920, 0, true, "at the reach, right"},
      {0, 200000, true, "far below"},
      {-150000, -150000, true, "far up-left"},
      {300000, -100000, true, "far right, a little up"},
  };
  for (const PullCase& c : cases) {
    CentreAt(kSeaX + c.dx, kSeaY + c.dy);
    ConstrainOriginalBattleCamera();
    int32_t x = CentreX() - kSeaX, y = CentreY() - kSeaY;
    if (!c.pulled) {
      EXPECT_EQ(x, c.dx) << c.label;
      EXPECT_EQ(y, c.dy) << c.label;
      continue;
    }
    EXPECT_NEAR(std::hypot(x, y), kBattleCameraReach, 2.0) << c.label;
    // On the line from the ship toward the old centre: the same bearing.
    double wanted = std::atan2(c.dy, c.dx), got = std::atan2(y, x);
    EXPECT_NEAR(got, wanted, 0.001) << c.label;
  }
}

TEST_F(BattleCamera, TheNearestOfTheFleetAndTheOwnLandUnitsWins) {
  OriginalShip* second = Ship(0, kAllegiancePlayer, kSeaX + 400000, kSeaY, flagship_);
  ASSERT_NE(second, nullptr);
  // The fleet's far ship is nearer the centre than the flagship.
  CentreAt(kSeaX + 600000, kSeaY);
  ConstrainOriginalBattleCamera();
  // Kept: the single-precision turn puts the sine a hair short of 1, and
  // the truncation then drops a unit.
  EXPECT_EQ(CentreX(), kSeaX + 400000 + kBattleCameraReach - 1);
  EXPECT_EQ(CentreY(), kSeaY);
  // A land unit of the player's still nearer wins; an enemy's, an inactive
  // own one and any unit beyond the ships do not.
  Unit(13, 2, kSeaX + 550000, kSeaY);
  OriginalUnit* resting = Unit(13, kAllegiancePlayer, kSeaX + 560000, kSeaY);
  resting->header.flags |= kEntityInactive;
  Unit(13, kAllegiancePlayer, kSeaX + 500000, kSeaY);
  CentreAt(kSeaX + 600000, kSeaY);
  ConstrainOriginalBattleCamera();
  EXPECT_EQ(CentreX(), kSeaX + 500000 + kBattleCameraReach - 1);
  EXPECT_EQ(CentreY(), kSeaY);
  // The flag was set by hand on a unit of the active ring: cleared, the
  // unit is released from that ring with the rest.
  resting->header.flags &= ~kEntityInactive;
}

TEST_F(BattleCamera, NothingHoldsTheCameraOnceTheFlagshipIsReleasedOrWithoutOne) {
  CentreAt(kSeaX + 500000, kSeaY);
  flagship_->header.flags |= kEntityReleased;
  ConstrainOriginalBattleCamera();
  EXPECT_EQ(CentreX(), kSeaX + 500000);
  SetOriginalPrimaryShip(nullptr);
  ConstrainOriginalBattleCamera();
  EXPECT_EQ(CentreX(), kSeaX + 500000);
  flagship_->header.flags &= ~kEntityReleased;  // set by hand: the ship is still listed
}

struct PointCase {
  uint32_t view;
  bool zoomed;
  int32_t x, y;  // expected world point of the screen point (110, 52)
};

TEST_F(BattleCamera, TheScreenPointsWorldPointFollowsTheActiveViewsScale) {
  viewport_.left = 10, viewport_.top = 2;
  g_cameraOriginX = 1000000, g_cameraOriginY = 2000000;
  const PointCase cases[] = {
      {kViewCaribbeanMap, true, 100 * 155347 + 1000000, 50 * 155151 + 2000000},
      {kViewCaribbeanMap, false, 100 * 340859, 50 * 340623},
      {kViewSailing, false, 100 * 2560 + 1000000, 50 * 2560 + 2000000},
      {kViewBattle, false, 100 * 16 + 1000000, 50 * 32 + 2000000},
  };
  for (const PointCase& c : cases) {
    g_activeViewId = c.view;
    g_presentationFlags = c.zoomed ? kPresentationMapZoomed : 0;
    int32_t out[3] = {-1, -1, -1};
    ScreenToOriginalWorldPoint(110, 52, out);
    EXPECT_EQ(out[0], c.x) << c.view << " zoomed " << c.zoomed;
    EXPECT_EQ(out[1], c.y) << c.view << " zoomed " << c.zoomed;
    EXPECT_EQ(out[2], 0);
  }
  g_activeViewId = kViewFrontPort;
  int32_t out[3] = {-1, -1, -1};
  ScreenToOriginalWorldPoint(110, 52, out);
  EXPECT_EQ(out[0], -1);
  EXPECT_EQ(out[2], -1) << "another view leaves the point untouched";
}

OriginalClass7Entity* Post(uint32_t kind, int32_t x, int32_t y, uint8_t chestPresent = 0) {
  auto* post = reinterpret_cast<OriginalClass7Entity*>(AllocateOriginalEntityByClass(kTownObjectClass));
  EXPECT_NE(post, nullptr);
  post->kind = kind;
  post->shipNear = chestPresent;
  post->header.x = static_cast<uint32_t>(x), post->header.y = static_cast<uint32_t>(y);
  return post;
}

TEST_F(BattleCamera, TheNearestTownObjectOfTheKindWithTheChestRuleAndTies) {
  const int32_t point[2] = {50000, 50000};
  EXPECT_EQ(FindNearestOriginalClass7Entity(point, 5, 0), nullptr) << "no objects";
  Post(5, 60000, 50000);
  Post(4, 50001, 50000);  // nearest, but another kind
  Post(5, 50000, 51000);
  // Allocated later, so found first in the class list: it keeps the tie.
  OriginalClass7Entity* tie = Post(5, 49000, 50000);
  EXPECT_EQ(FindNearestOriginalClass7Entity(point, 5, 0), tie);

  OriginalClass7Entity* emptyChest = Post(kTownObjectChestKind, 50100, 50000, 0);
  OriginalClass7Entity* fullChest = Post(kTownObjectChestKind, 59000, 50000, 1);
  EXPECT_EQ(FindNearestOriginalClass7Entity(point, kTownObjectChestKind, 0), fullChest)
      << "a chest no longer there counts only when any chest will do";
  EXPECT_EQ(FindNearestOriginalClass7Entity(point, kTownObjectChestKind, 1), emptyChest);
  EXPECT_EQ(FindNearestOriginalClass7Entity(point, kTownObjectChestKind, 2), fullChest) << "only 1 takes any";
}

}  // namespace
