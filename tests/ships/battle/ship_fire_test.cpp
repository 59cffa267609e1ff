// Fire and smoke in a fixture battle: the puffs at the smoke points, the
// burning and going out, the spread lists, the fire ship and the sloop's
// missing parts after the resets.
#include <gtest/gtest.h>

#include <bit>

#include "battle_fixture.h"
#include "ships/ship_fire.h"
#include "ships/ship_fire_steps.h"

namespace {

class Fire : public FiringBattle {
 protected:
  void SetUp() override {
    FiringBattle::SetUp();
    s = Warship(1, 2, 0, 0, 0);
    s->header.cadenceTag = 0;
  }
  // Runs the step on every frame from the current cadence on.
  void Frames(int count) {
    for (int i = 0; i < count; ++i) {
      UpdateOriginalShipAttachmentProduction(s);
      ++og_pack_g_currentEntityCadence;
    }
  }
  // The ship's current step: one smoke point cel of the kind.
  void ShowSmokePoint(uint32_t kind) {
    cel_ = OriginalAnimationNode{};
    cel_.nodeNumber = kind;
    cel_.flags = 0x180;
    step_ = OriginalAnimationNode{};
    step_.child = &cel_;
    step_.childCount = 1;
    s->header.animation.stepNode = &step_;
  }
  OriginalShip* s = nullptr;

 private:
  OriginalAnimationNode cel_{}, step_{};
};

TEST_F(Fire, AHitSideMakesAtMostFivePuffsOneEveryFourthFrameWhileItsPointShows) {
  s->sideGroups[0].effectTimer = 5;
  ShowSmokePoint(61);
  std::vector<int> puffFrames;
  for (int frame = 0; frame < 40; ++frame) {
    uint32_t before = CountOfClass(2);
    UpdateOriginalShipAttachmentProduction(s);
    if (CountOfClass(2) > before) puffFrames.push_back(frame);
    ++og_pack_g_currentEntityCadence;
  }
  EXPECT_EQ(puffFrames, (std::vector<int>{0, 4, 8, 12, 16}));
  EXPECT_EQ(s->sideGroups[0].effectTimer, 0);
  // A point of another part shows no puffs for this one.
  s->sideGroups[0].effectTimer = 5;
  ShowSmokePoint(62);
  og_pack_g_currentEntityCadence = 0;
  uint32_t before = CountOfClass(2);
  Frames(16);
  EXPECT_EQ(CountOfClass(2), before);
  EXPECT_EQ(s->sideGroups[0].effectTimer, 5);
}

TEST_F(Fire, ABurningSideLosesConditionEverySixteenthFrameAndGoesOutBelowThree) {
  // No side counts as wrecked, so the condition summary after each fire
  // step leaves the fire's own status.
  og_alias_g_minShipSideCondition = 0;
  s->burningParts = 1;
  s->sideGroups[0].condition = 6;
  Frames(1);
  EXPECT_EQ(s->sideGroups[0].condition, 4);
  EXPECT_EQ(s->sideGroups[0].effectTimer, 4);
  EXPECT_NE(s->sideGroups[0].attachments[1], nullptr);  // its flames
  EXPECT_EQ(s->statusMode, 29);
  Frames(15);
  EXPECT_EQ(s->sideGroups[0].condition, 4);
  Frames(1);
  EXPECT_EQ(s->sideGroups[0].condition, 2);
  Frames(16);
  EXPECT_EQ(s->sideGroups[0].condition, 0);
  EXPECT_EQ(s->burningParts, 0u);
  EXPECT_EQ(s->sideGroups[0].attachments[1], nullptr);
}

TEST_F(Fire, AFireOnSideGroupZeroSpreadsToOneThenTwoThenTheMizzen) {
  s->burningParts = 1;
  std::vector<uint32_t> lit;
  for (int n = 0; n < 4; ++n) {
    uint32_t before = s->burningParts;
    SpreadOriginalShipFire(s, 0, true);
    lit.push_back(s->burningParts & ~before);
  }
  EXPECT_EQ(lit, (std::vector<uint32_t>{0x2, 0x4, kBurningMast0, 0}));
  EXPECT_NE(s->sideGroups[1].attachments[1], nullptr);
  EXPECT_NE(s->mastGroups[0].attachments[4], nullptr);
  // A sloop's middle side skips its neighbour across the missing pair.
  OriginalShip* sloop = Warship(5, 2, 9000, 0, 0);
  sloop->burningParts = 0x4 | 0x1;
  SpreadOriginalShipFire(sloop, 2, false);
  EXPECT_EQ(sloop->burningParts, 0x4u | 0x1u | 0x10u);
}

TEST_F(Fire, AFireShipBurnsUntilEveryPartIsOutWhileAnotherCrewPutsItOut) {
  for (bool fireShip : {true, false}) {
    OriginalShip* ship = Warship(1, 2, fireShip ? 0 : 20000, 0, 0);
    ship->header.cadenceTag = 0;
    ship->crewTier = 3;
    if (fireShip) ship->header.flags |= kShipFireShip;
    ship->burningParts = 1;
    og_pack_g_currentEntityCadence = 0;
    for (int frames = 0; frames < 256 * 40 && ship->burningParts != 0; ++frames) {
      UpdateOriginalShipAttachmentProduction(ship);
      ++og_pack_g_currentEntityCadence;
    }
    ASSERT_EQ(ship->burningParts, 0u);
    // The fire ship's first fire burned its side away; the other crew put
    // the fire out long before.
    if (fireShip)
      EXPECT_EQ(ship->sideGroups[0].condition, 0);
    else
      EXPECT_GT(ship->sideGroups[0].condition, 100);
  }
}

TEST_F(Fire, AfterTheResetsASloopsMissingPartsStayAtZeroCarryFlamesAndNeverFire) {
  OriginalShip* sloop = Warship(5, 2, 0, 0, 0);
  sloop->header.cadenceTag = 0;
  ResetOriginalShipSideVisualConditions(sloop);
  ResetOriginalShipMarkerVisualConditions(sloop);
  EXPECT_EQ(sloop->mastGroups[0].condition, 0);
  EXPECT_EQ(sloop->mastGroups[2].condition, 0);
  EXPECT_EQ(sloop->sideGroups[2].condition, 0);
  EXPECT_EQ(sloop->sideGroups[3].condition, 0);
  sloop->burningParts = 0x1 | kBurningMast0;
  og_pack_g_currentEntityCadence = 0;
  UpdateOriginalShipAttachmentProduction(sloop);
  // The middle group carries the end's flames and stays at 0; the missing
  // mizzen's fire goes out at once.
  EXPECT_NE(sloop->sideGroups[2].attachments[1], nullptr);
  EXPECT_EQ(sloop->sideGroups[2].condition, 0);
  EXPECT_EQ(sloop->mastGroups[0].condition, 0);
  EXPECT_EQ(sloop->burningParts & kBurningMast0, 0u);
  // Cannons on the missing pair never fire.
  Arm(sloop, 2, 4);
  sloop->sideGroups[2].condition = 0;
  OriginalShip* enemy = Warship(1, 3, 2000, 0, 0);
  SeeEachOther({sloop, enemy});
  EXPECT_FALSE(RequestOriginalShipFiring(sloop, nullptr, kFireAreas, 0, 0));
}

TEST_F(Fire, OnlySailingShipsBurnAndOnlyOnTheirCadence) {
  OriginalShip* boat = Warship(kShipTypeRowingBoat, 2, 5000, 0, 0);
  boat->header.cadenceTag = 0;
  boat->burningParts = 1;
  boat->sideGroups[0].condition = 100;
  og_pack_g_currentEntityCadence = 0;
  UpdateOriginalShipAttachmentProduction(boat);
  EXPECT_EQ(boat->sideGroups[0].condition, 100);
  s->burningParts = 1;
  og_pack_g_currentEntityCadence = 4;  // a smoke frame, not a fire frame
  UpdateOriginalShipAttachmentProduction(s);
  EXPECT_EQ(s->sideGroups[0].condition, 255);
}

TEST_F(Fire, ABurningShipSetsPartsAlightDownwindWithinReachOnly) {
  // The wind blows from S toward larger x: bearings 32 to 95 of S lie downwind.
  s->windDirection = 192;
  s->header.flags |= kShipFireShip;
  s->burningParts = kBurningParts;
  OriginalShip* downwind = Warship(1, 3, 1500, 0, 0);
  OriginalShip* upwind = Warship(1, 3, -1500, 0, 0);
  OriginalShip* far = Warship(1, 3, 2100, 300, 0);
  SeeEachOther({s, downwind, upwind, far});
  int caught = 0;
  og_pack_g_currentEntityCadence = 0;
  for (int step = 0; step < 40; ++step) {
    downwind->burningParts = 0;
    Frames(16);
    EXPECT_LE(std::popcount(downwind->burningParts), 2);
    caught += downwind->burningParts != 0;
  }
  EXPECT_GT(caught, 0);
  EXPECT_EQ(upwind->burningParts, 0u);
  EXPECT_EQ(far->burningParts, 0u);
}

}  // namespace
