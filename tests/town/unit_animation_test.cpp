// The land units' pictures over small scenes: the bundle of each type,
// weapon and state, the turn one direction at a time, the moment a
// projectile leaves its thrower, shots and fights, the surrender and the
// stand-up after it, making way for a blocked friend, and the restore.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "entity/heading.h"
#include "entity/point_geometry.h"
#include "entity/world_geometry.h"
#include "gfx/animation_player.h"
#include "gfx/presentation_flags.h"
#include "runtime/random.h"
#include "shell/heading_tables.h"
#include "shell/image_vars.h"
#include "town/image_vars.h"
#include "town/land_world.h"
#include "town/unit_animation.h"
#include "town/unit_bundles.h"
#include "world/image_vars.h"

namespace {

// Every bundle slot a unit can show, each filled with its own picture.
AnimationBundle** const kSlots[] = {
    &g_type1Variant15WalkBundle,  &g_type1Variant19WalkBundle,   &g_type1Variant1aWalkBundle,
    &g_type1Variant1bWalkBundle,  &g_soldierWalkGrenadeBundle,   &g_soldierWalkBundle,
    &g_soldierWalkPistolBundle,   &g_soldierWalkMusketBundle,    &g_governorWalkBundle,
    &g_type4WalkBundle,           &g_type5WalkBundle,            &g_type6WalkBundle,
    &g_type7WalkBundle,           &g_type8WalkBundle,            &g_type9WalkBundle,
    &g_type10Variant16WalkBundle, &g_type10Variant1dWalkBundle,  &g_type13Variant15WalkBundle,
    &g_type13Variant19WalkBundle, &g_type13Variant1aWalkBundle,  &g_type13Variant1bWalkBundle,
    &g_type13Variant1cWalkBundle, &g_officerWalkBundle,          &g_type18AimBundle,
    &g_type13Variant19MoveBundle, &g_type13Variant1bMoveBundle,  &g_type13Variant1aMoveBundle,
    &g_type13Variant15MoveBundle, &g_type1TargetBundle,          &g_type3TargetBundle,
    &g_type4TargetBundle,         &g_type5TargetBundle,          &g_type6TargetBundle,
    &g_type7TargetBundle,         &g_type8TargetBundle,          &g_type9TargetBundle,
    &g_type10TargetBundle,        &g_soldierFightBundle1,        &g_soldierFightBundle2,
    &g_soldierFightBundle3,       &g_soldierPistolShootBundle,   &g_soldierMusketShootBundle,
    &g_soldierGrenadeThrowBundle, &g_nativeBowAttackBundle,      &g_nativeSpearAttackBundle,
};

class UnitAnimation : public LandWorld {
 protected:
  void SetUp() override {
    LandWorld::SetUp();
    for (AnimationBundle** slot : kSlots) {
      bundles_.push_back(std::make_unique<UnitBundle>(8));
      *slot = bundles_.back()->get();
    }
    g_activeViewId = kViewBattle;
    if (g_sinCosineTable == nullptr) g_sinCosineTable = LoadOriginalSinCosineTable("none");
  }
  void TearDown() override {
    for (AnimationBundle** slot : kSlots) *slot = nullptr;
    g_activeViewId = 0;
    g_townUnderAttackFlag = 0;
    LandWorld::TearDown();
  }
  static OriginalUnit* Unit(uint32_t type, uint8_t variant, int32_t x = 10000, int32_t y = 10000) {
    return CreateOriginalUnit(type, x, y, variant, 1, type >= 13 ? 5 : 1, nullptr);
  }
  // The picture's animation is the slot's at the unit's direction.
  static const void* Shown(AnimationBundle* slot, const OriginalUnit* unit) {
    return slot == nullptr ? nullptr : slot->nodes + unit->direction;
  }
  static void AtStep(OriginalUnit* unit, AnimationBundle* bundle, int32_t step) {
    unit->header.animation.flags &= ~kAnimationRunning;  // a running animation is not selected anew
    SelectAnimationDirectionAtStep(&unit->header.animation, bundle, unit->direction, step);
  }
  std::vector<std::unique_ptr<UnitBundle>> bundles_;
};

struct Pick {
  AnimationBundle** expected;
  uint8_t type, variant;
  int32_t targetDistance = 0;
  uint8_t cutlassOrder = 0, surrendering = 0, poseKind = 11;
};

// The row's unit after one frame of the state's animation shows the row's
// picture at its tick multiplier of 1.
void ExpectPicture(const Pick& row, int (*animate)(OriginalUnit*)) {
  OriginalUnit* unit = CreateOriginalUnit(row.type, 10000, 10000, row.variant, 1, row.type >= 13 ? 5 : 1, nullptr);
  ASSERT_NE(unit, nullptr);
  unit->targetDistance = row.targetDistance;
  unit->cutlassOrder = row.cutlassOrder;
  unit->surrendering = row.surrendering;
  unit->poseKind = row.poseKind;
  animate(unit);
  EXPECT_EQ(unit->header.animation.node, (*row.expected)->nodes + unit->direction)
      << "type " << int{row.type} << " variant " << int{row.variant} << " at " << row.targetDistance;
  EXPECT_EQ(unit->header.animation.multiplier, 1u);
}

TEST_F(UnitAnimation, StandingPictureByTypeWeaponAndDistance) {
  const Pick kRows[] = {
      {&g_type1Variant15WalkBundle, 1, 21},        {&g_type1Variant19WalkBundle, 1, 25},
      {&g_type1Variant1aWalkBundle, 1, 26},        {&g_type1Variant1bWalkBundle, 1, 27},
      {&g_type1Variant19WalkBundle, 1, 27, 896},   {&g_type1Variant1bWalkBundle, 1, 27, 897},
      {&g_type13Variant1aWalkBundle, 13, 26},      {&g_type13Variant19WalkBundle, 13, 26, 0, 1},
      {&g_type13Variant1cWalkBundle, 13, 28, 100}, {&g_type4WalkBundle, 4, 25},
      {&g_type1TargetBundle, 1, 27, 0, 0, 1},
  };
  for (const Pick& row : kRows) ExpectPicture(row, UpdateOriginalUnitIdleAnimation);
}

TEST_F(UnitAnimation, WalkingPictureByTypeWeaponDistanceAndSurrender) {
  const Pick kRows[] = {
      {&g_soldierWalkGrenadeBundle, 1, 21},          {&g_soldierWalkBundle, 1, 25},
      {&g_soldierWalkMusketBundle, 1, 27},           {&g_soldierWalkBundle, 1, 27, 800},
      {&g_soldierWalkMusketBundle, 1, 27, 900},      {&g_type10Variant16WalkBundle, 10, 22},
      {&g_type10Variant1dWalkBundle, 10, 22, 1344},  {&g_type10Variant16WalkBundle, 10, 22, 1345},
      {&g_type13Variant1bMoveBundle, 13, 27},        {&g_type13Variant19MoveBundle, 13, 21, 0, 1},
      {&g_type13Variant1cWalkBundle, 13, 28, 100},   {&g_type13Variant15MoveBundle, 13, 21, 2000},
      {&g_officerWalkBundle, 16, 25},                {&g_type9WalkBundle, 9, 25},
      {&g_type1TargetBundle, 1, 25, 0, 0, 1},        {&g_type5TargetBundle, 5, 25, 0, 0, 1},
      {&g_type5WalkBundle, 5, 25, 0, 0, 1, kUnitPoseKept},
  };
  for (const Pick& row : kRows) ExpectPicture(row, UpdateOriginalUnitMovingAnimation);
}

TEST_F(UnitAnimation, APictureThatIsMissingOrATypeWithoutOneLeavesTheUnitAsItIs) {
  OriginalUnit* soldier = Unit(1, 25);
  const void* before = soldier->header.animation.node;
  g_soldierWalkBundle = nullptr;  // its file was not in the data tree
  UpdateOriginalUnitMovingAnimation(soldier);
  EXPECT_EQ(soldier->header.animation.node, before);
  OriginalUnit* pirate = Unit(2, 25);  // a type the walking pictures have no row for
  AtStep(pirate, g_officerWalkBundle, 0);
  UpdateOriginalUnitMovingAnimation(pirate);
  EXPECT_EQ(pirate->header.animation.node, Shown(g_officerWalkBundle, pirate));
}

TEST_F(UnitAnimation, ADirectionAboveFifteenIsBroughtBackBeforeItSelects) {
  OriginalUnit* soldier = Unit(1, 25);
  soldier->direction = 0x50;
  soldier->header.heading = 5 * 16;
  UpdateOriginalUnitMovingAnimation(soldier);
  EXPECT_EQ(soldier->direction, 5);
  EXPECT_EQ(soldier->header.animation.node, Shown(g_soldierWalkBundle, soldier));
}

TEST_F(UnitAnimation, AWalkerTurnsOneDirectionEachTimeItsCountdownRunsOut) {
  OriginalUnit* soldier = Unit(1, 25);
  soldier->direction = 2;
  soldier->header.heading = 14 * 16;
  soldier->turnCountdown = 0;
  std::vector<int> seen;
  for (int frame = 0; frame < 7; ++frame) {
    bool due = soldier->turnCountdown == 0;
    uint8_t before = soldier->direction;
    UpdateOriginalUnitMovingAnimation(soldier);
    if (soldier->direction != before) {
      EXPECT_TRUE(due) << "frame " << frame;
      seen.push_back(soldier->direction);
    }
    if (soldier->turnCountdown != 0) --soldier->turnCountdown;  // as the update counts it down
  }
  EXPECT_EQ(seen, (std::vector<int>{1, 0, 15, 14}));
  EXPECT_EQ(soldier->header.animation.node, Shown(g_soldierWalkBundle, soldier));
}

TEST_F(UnitAnimation, ALandCannonWithoutCrewAtTheGunKeepsItsDirection) {
  OriginalUnit* cannon = Unit(18, 24);
  uint8_t facing = cannon->direction;
  for (uint8_t& manned : cannon->slotManned) manned = 0;
  for (uint8_t heading : {0, 64, 128, 200}) {
    cannon->header.heading = heading;
    for (int frame = 0; frame < 4; ++frame) UpdateOriginalUnitMovingAnimation(cannon);
    EXPECT_EQ(cannon->direction, facing) << int{heading};
  }
  cannon->slotManned[2] = 1;
  cannon->header.heading = static_cast<uint8_t>(((facing + 8) & 15) * 16);
  UpdateOriginalUnitMovingAnimation(cannon);
  EXPECT_NE(cannon->direction, facing);
}

struct Release {
  uint8_t type, variant;
  int32_t step;
  bool own;
  bool released;
};

TEST_F(UnitAnimation, AGrenadeOrArrowLeavesOnlyAtItsStepAndOnlyByItsOwner) {
  const Release kRows[] = {
      {1, 21, 6, true, true},   {1, 21, 5, true, false}, {1, 21, 6, false, false},
      {10, 22, 2, true, true},  {10, 22, 6, true, false}, {13, 21, 6, true, true},
  };
  for (const Release& row : kRows) {
    OriginalUnit* thrower = Unit(row.type, row.variant);
    OriginalUnit* other = Unit(1, 25);
    OriginalUnit* shot = Unit(1, 25);
    shot->inScene = 0;
    shot->moving = 0;
    shot->projectile = EntityLink(row.own ? thrower : other);
    thrower->projectile = EntityLink(shot);
    thrower->actionPlaying = 1;
    AtStep(thrower, g_soldierGrenadeThrowBundle, row.step);
    ASSERT_EQ(OriginalUnitStepIndex(thrower), row.step);
    UpdateOriginalUnitActionAnimation(thrower);
    EXPECT_EQ(shot->inScene, row.released ? 1 : 0) << int{row.type} << " step " << row.step;
    EXPECT_EQ(shot->moving, row.released ? 1 : 0);
    EXPECT_EQ(thrower->projectile, row.released ? 0u : EntityLink(shot));
    EXPECT_EQ(thrower->header.animation.multiplier, 3u);
  }
}

TEST_F(UnitAnimation, LinksToReleasedEntitiesAreDroppedBeforeUse) {
  OriginalUnit* thrower = Unit(1, 21);
  OriginalUnit* shot = Unit(1, 25);
  OriginalUnit* captor = Unit(13, 25, 10500, 10000);
  OriginalUnit* prisoner = Unit(4, 25);
  thrower->projectile = EntityLink(shot);
  shot->projectile = EntityLink(thrower);
  thrower->actionPlaying = 1;
  AtStep(thrower, g_soldierGrenadeThrowBundle, 6);
  prisoner->surrendering = 1;
  prisoner->surrenderCooldown = 10;
  prisoner->moraleState = 3;
  prisoner->leader = EntityLink(captor);
  // Flagged as released without the release's own clean-up of the links.
  shot->header.flags |= kEntityReleased;
  captor->header.flags |= kEntityReleased;
  UpdateOriginalUnitActionAnimation(thrower);
  SelectOriginalUnitTargetAnimation(prisoner);
  EXPECT_EQ(thrower->projectile, 0u);
  EXPECT_EQ(shot->inScene, 1);  // untouched
  EXPECT_EQ(prisoner->leader, 0u);
  EXPECT_EQ(prisoner->surrenderCooldown, 9);  // no captor: the stand-up counts down
  shot->header.flags &= ~kEntityReleased;  // for the world's own release at the end
  captor->header.flags &= ~kEntityReleased;
}

TEST_F(UnitAnimation, AnActionEndsOnItsLastStep) {
  OriginalUnit* soldier = Unit(1, 25);
  soldier->actionPlaying = 1;
  AtStep(soldier, g_soldierFightBundle1, 6);
  UpdateOriginalUnitActionAnimation(soldier);
  EXPECT_EQ(soldier->actionPlaying, 1);
  AtStep(soldier, g_soldierFightBundle1, 7);
  UpdateOriginalUnitActionAnimation(soldier);
  EXPECT_EQ(soldier->actionPlaying, 0);
  EXPECT_EQ(soldier->header.animation.flags & kAnimationRunning, 0u);
}

bool Fighting(const OriginalUnit* unit) {
  for (AnimationBundle* b : {g_soldierFightBundle1, g_soldierFightBundle2, g_soldierFightBundle3})
    if (unit->header.animation.node == b->nodes + unit->direction) return true;
  return false;
}

// Each call stands for a frame after the last action has played out.
void ActFrames(OriginalUnit* unit, int frames) {
  for (int i = 0; i < frames; ++i) {
    unit->actionPlaying = 0;
    UpdateOriginalUnitActionAnimation(unit);
  }
}

TEST_F(UnitAnimation, APistolFiresItsTwoShotsAndThenFightsWithItsCutlass) {
  OriginalUnit* soldier = Unit(1, 26);
  ASSERT_EQ(soldier->ammunition, 2);
  ActFrames(soldier, 1);
  EXPECT_EQ(soldier->ammunition, 1);
  EXPECT_EQ(soldier->actionTimer, 15);
  EXPECT_EQ(soldier->header.animation.node, Shown(g_soldierPistolShootBundle, soldier));
  ActFrames(soldier, 15);
  EXPECT_EQ(soldier->ammunition, 1);  // the pause between the shots
  ActFrames(soldier, 1);
  EXPECT_EQ(soldier->ammunition, 0);
  ActFrames(soldier, 40);
  EXPECT_EQ(soldier->variant, kVariantCutlass);
  EXPECT_TRUE(Fighting(soldier));
}

TEST_F(UnitAnimation, AMusketsShotsAreNotCounted) {
  OriginalUnit* soldier = Unit(1, 27);
  uint8_t ammunition = soldier->ammunition;
  ActFrames(soldier, 100);
  EXPECT_EQ(soldier->ammunition, ammunition);
  EXPECT_EQ(soldier->variant, kVariantMusket);
  EXPECT_EQ(soldier->header.animation.node, Shown(g_soldierMusketShootBundle, soldier));
}

TEST_F(UnitAnimation, AGrenadierCloseToItsTargetFightsWithItsCutlass) {
  for (int32_t distance : {672, 1}) {
    OriginalUnit* soldier = Unit(1, 21);
    soldier->targetDistance = distance;
    ActFrames(soldier, 1);
    EXPECT_TRUE(Fighting(soldier)) << distance;
    EXPECT_EQ(soldier->ammunition, 2);
  }
  OriginalUnit* far = Unit(1, 21);
  far->targetDistance = 673;
  ActFrames(far, 1);
  EXPECT_FALSE(Fighting(far));
}

TEST_F(UnitAnimation, TheFightFollowsTheSecondDrawInThree) {
  AnimationBundle* const fights[] = {g_soldierFightBundle1, g_soldierFightBundle2, g_soldierFightBundle3};
  bool seen[3] = {};
  for (uint32_t seed = 1; seed <= 12; ++seed) {
    OriginalUnit* soldier = Unit(1, 25);
    OriginalSrand(seed);
    uint32_t saved = g_holdrand;
    OriginalRand();  // the draw the action discards
    int pick = OriginalRand() % 3;
    g_holdrand = saved;
    ActFrames(soldier, 1);
    EXPECT_EQ(soldier->header.animation.node, Shown(fights[pick], soldier)) << "seed " << seed;
    EXPECT_EQ(soldier->actionPlaying, 1);
    seen[pick] = true;
  }
  EXPECT_TRUE(seen[0] && seen[1] && seen[2]);
}

TEST_F(UnitAnimation, ThePartysAttackTurnsTheTownHostile) {
  og_alias_g_battleTownIndex = 7;
  OriginalUnit* pirate = Unit(13, 25);
  ActFrames(pirate, 1);
  EXPECT_EQ(g_townUnderAttackFlag, 1);
  EXPECT_EQ(g_townRecords[7].standingAdjustment, -5);
  og_alias_g_battleTownIndex = 85;  // no town record: only the flag
  g_townRecords[7].standingAdjustment = 0;
  ActFrames(pirate, 1);
  EXPECT_EQ(g_townRecords[7].standingAdjustment, 0);
  og_alias_g_battleTownIndex = 0;
}

TEST_F(UnitAnimation, ASurrenderEndsTenFramesAfterTheCaptorWalksOff) {
  OriginalUnit* soldier = Unit(1, 25);
  OriginalUnit* pirate = Unit(13, 25, 11000, 10000);
  soldier->moraleState = 0;
  soldier->combatTarget = pirate;
  SelectOriginalUnitTargetAnimation(soldier);
  ASSERT_EQ(soldier->surrendering, 1);
  EXPECT_EQ(soldier->header.animation.node, Shown(g_type1TargetBundle, soldier));
  soldier->leader = EntityLink(pirate);
  soldier->moraleState = 3;
  pirate->header.x = 10000 + 2879;
  for (int frame = 0; frame < 30; ++frame) SelectOriginalUnitTargetAnimation(soldier);
  EXPECT_EQ(soldier->surrendering, 1);  // still close enough
  pirate->header.x = 10000 + 2880;
  for (int frame = 0; frame < 10; ++frame) SelectOriginalUnitTargetAnimation(soldier);
  EXPECT_EQ(soldier->surrendering, 1);
  SelectOriginalUnitTargetAnimation(soldier);
  EXPECT_EQ(soldier->surrendering, 0);
  EXPECT_EQ(soldier->leader, 0u);
  EXPECT_EQ(soldier->header.animation.node, Shown(g_type1Variant19WalkBundle, soldier));
  EXPECT_GE(soldier->walkSpeed, 80u);
  EXPECT_LE(soldier->walkSpeed, 93u);
}

struct Yield {
  uint8_t type;
  int16_t moraleState;
  uint8_t poseKind;
  bool surrenders;
  AnimationBundle** picture;  // null: the picture stays
};

TEST_F(UnitAnimation, WhoSurrendersToANearbyEnemy) {
  const Yield kRows[] = {
      {7, 6, 11, true, &g_type7TargetBundle},  {8, 9, 11, true, &g_type8TargetBundle},
      {1, 0, 11, true, &g_type1TargetBundle},  {1, 6, 11, false, nullptr},
      {4, 0, kUnitPoseKept, true, nullptr},
  };
  for (const Yield& row : kRows) {
    OriginalUnit* unit = Unit(row.type, 25);
    OriginalUnit* pirate = Unit(13, 25, 10000, 12399);
    unit->moraleState = row.moraleState;
    unit->poseKind = row.poseKind;
    unit->combatTarget = pirate;
    unit->unitState = kUnitAction;
    const void* before = unit->header.animation.node;
    SelectOriginalUnitTargetAnimation(unit);
    EXPECT_EQ(unit->surrendering, row.surrenders ? 1 : 0) << "type " << int{row.type};
    EXPECT_EQ(unit->unitState, row.surrenders ? kUnitIdle : kUnitAction);
    EXPECT_EQ(unit->header.animation.node, row.picture != nullptr ? Shown(*row.picture, unit) : before);
  }
  OriginalUnit* boy = Unit(7, 25);
  boy->combatTarget = Unit(13, 25, 10000, 12400);  // too far
  SelectOriginalUnitTargetAnimation(boy);
  EXPECT_EQ(boy->surrendering, 0);
}

TEST_F(UnitAnimation, TheUnitMarkedForCaptureFollowsItsCaptor) {
  OriginalUnit* person = Unit(4, 25);
  OriginalUnit* pirate = Unit(13, 25, 11000, 10000);
  og_alias_g_missionEntity.linkedUnit = EntityLink(person);
  person->moraleState = 6;
  person->combatTarget = pirate;
  SelectOriginalUnitTargetAnimation(person);
  EXPECT_EQ(person->surrendering, 1);
  EXPECT_EQ(person->following, 1);
  EXPECT_EQ(person->leader, EntityLink(pirate));
  pirate->probeX[3] = 14000;
  pirate->probeY[3] = 10000;
  SelectOriginalUnitTargetAnimation(person);
  EXPECT_EQ(pirate->leadsPrisoner, 1);
  EXPECT_EQ(person->destX, 14000);
  EXPECT_EQ(person->surrendering, 1);
}

TEST_F(UnitAnimation, RestoringOutsideTheBattleViewLeavesNoAnimation) {
  OriginalUnit* soldier = Unit(1, 26);
  g_activeViewId = kViewSailing;
  RestoreOriginalUnitAnimation(soldier);
  EXPECT_EQ(soldier->header.animation.node, nullptr);
  EXPECT_EQ(soldier->header.animation.stepNode, nullptr);
  g_activeViewId = kViewBattle;
  soldier->header.heading = 9 * 16;
  RestoreOriginalUnitAnimation(soldier);
  EXPECT_EQ(soldier->direction, 9);
  EXPECT_EQ(soldier->header.animation.node, Shown(g_type1Variant1aWalkBundle, soldier));
}

TEST_F(UnitAnimation, AMovingUnitSendsItsBlockedFriendToAFreeSide) {
  OriginalUnit* walker = Unit(13, 25);
  OriginalUnit* blocker = Unit(13, 25, 10400, 10000);
  walker->motionMode = 4;
  walker->nearestFriend = EntityLink(blocker);
  walker->nearestFriendDistance = 400;
  blocker->blockedFrames = 17;
  blocker->direction = 0;  // the search starts at side 2
  for (int i = 0; i < 16; ++i) blocker->probeX[i] = 10400, blocker->probeY[i] = 10000;
  blocker->probes[2] = 1;
  blocker->probeX[3] = 10400 + 500;  // side 3 is free, its probe point east of the blocker
  UpdateOriginalUnitIdleAnimation(walker);
  EXPECT_EQ(blocker->destX, 10400 + 896);
  EXPECT_EQ(blocker->destY, 10000);
  EXPECT_EQ(walker->holdTimer, 4);

  OriginalUnit* boxed = Unit(13, 25, 20000, 20000);
  walker->nearestFriend = EntityLink(boxed);
  walker->holdTimer = 0;
  boxed->blockedFrames = 17;
  for (int i = 0; i < 8; ++i) boxed->probes[i] = 1;
  int32_t destX = boxed->destX;
  UpdateOriginalUnitIdleAnimation(walker);
  EXPECT_EQ(boxed->destX, destX);  // no side is free: it is sent nowhere
  EXPECT_EQ(walker->holdTimer, 0);
}

}  // namespace
