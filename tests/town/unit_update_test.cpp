// The land unit's update over a small scene: which units are updated and
// drawn, the slow step's decision to stand and fight, the barrel carrier's
// animations, and death: the terminal picture, what a dying unit drops, the
// release and the loss tallies by type, weapon and side.
#include <gtest/gtest.h>

#include "gfx/animation_player.h"
#include "gfx/image_vars.h"
#include "gfx/presentation_flags.h"
#include "runtime/random.h"
#include "town/image_vars.h"
#include "town/land_world.h"
#include "town/unit_bundles.h"

namespace {

class UnitUpdate : public LandWorld {
 protected:
  void SetUp() override {
    LandWorld::SetUp();
    for (AnimationBundle** slot : kTerminal) *slot = dying_.get();
    g_fodderPickupBarrelBundle = g_fodderPutdownBarrelBundle = carry_.get();
    ClearTallies();
    og_pack_g_currentEntityCadence = 1;  // no slow step unless a test asks for one
  }
  void TearDown() override {
    for (AnimationBundle** slot : kTerminal) *slot = nullptr;
    g_fodderPickupBarrelBundle = g_fodderPutdownBarrelBundle = nullptr;
    ClearTallies();
    g_moralePopupPending = 0;
    og_pack_g_currentEntityCadence = 0;
    LandWorld::TearDown();
  }
  static void ClearTallies() {
    g_unitLossCountA = g_unitLossCountB = g_landPartyLossCount = 0;
    g_landPartyUnitCount = 0;
    for (int16_t& c : g_battleUnitCategoryCounts) c = 0;
    for (int16_t& c : g_townEntryUnitCounts) c = 0;
    for (int16_t& c : g_unitTypeLiveCounts) c = 0;
    for (int16_t& c : g_unitTypeBaselineCounts) c = 0;
    g_deploymentOverlayActive = 0;
  }
  // A unit in the scene off its cadence frame.
  static OriginalUnit* Unit(uint32_t type, uint8_t variant, int32_t x = 1000, int32_t y = 1000) {
    OriginalUnit* unit = CreateOriginalUnit(type, x, y, variant, 1, type >= 13 ? 5 : 1, nullptr);
    if (unit != nullptr) unit->header.cadenceTag = 0;
    return unit;
  }
  static int Update(OriginalUnit* unit) { return UpdateOriginalUnitDispatch(&unit->header); }
  static bool Released(const OriginalUnit* unit) { return (unit->header.flags & kEntityReleased) != 0; }
  // Kills the unit with a weapon and runs steps until it is released.
  static int StepsToRelease(OriginalUnit* unit, uint8_t hitBy) {
    unit->hitPoints = 0;
    unit->lastHitVariant = hitBy;
    int steps = 1;
    while (Update(unit) != 0 && steps < 1000) ++steps;
    return steps;
  }
  static uint32_t LiveGrenades() {
    uint32_t n = 0;
    auto* u = static_cast<OriginalUnit*>(g_unitListHead);
    for (uint32_t i = 0; u != nullptr && i < g_unitListCount; ++i, u = static_cast<OriginalUnit*>(u->header.classNext))
      n += u->unitType == kUnitTypeGrenade && u->inScene == 1;
    return n;
  }

  static constexpr AnimationBundle** kTerminal[] = {&g_soldierKillBundle1, &g_soldierKillBundle2, &g_fodderKillBundle1,
                                                    &g_fodderKillBundle2,  &g_civilianWomanKillBundle2,
                                                    &g_unitType18TerminalBundle, &g_officerKillBundle6};
  UnitBundle dying_, carry_;
};

}  // namespace

TEST_F(UnitUpdate, UnitsOutOfTheSceneOrStoppedByThePopupAreLeftAlone) {
  OriginalUnit* aboard = CreateOriginalUnit(13, 0, 0, 25, 0, 5, nullptr);
  OriginalUnit* ashore = Unit(13, 25);
  aboard->moveCountdown = ashore->moveCountdown = 5;
  EXPECT_EQ(Update(aboard), 0);
  EXPECT_EQ(aboard->moveCountdown, 5);
  g_moralePopupPending = 1;
  EXPECT_EQ(Update(ashore), 0);
  EXPECT_EQ(ashore->moveCountdown, 5);
  g_moralePopupPending = 0;
  EXPECT_EQ(Update(ashore), 1);
  EXPECT_EQ(ashore->moveCountdown, 4);
}

TEST_F(UnitUpdate, HitPointsAtZeroStartTheDeathInTheSameStep) {
  OriginalUnit* soldier = Unit(1, 27);
  soldier->direction = 0x50;  // a heading's nibble left in the direction
  soldier->header.heading = 5 * 16;  // already facing it: the idle picture does not turn
  soldier->hitPoints = 0;
  soldier->lastHitVariant = 27;
  EXPECT_EQ(Update(soldier), 1);
  EXPECT_EQ(soldier->dying, 1);
  EXPECT_EQ(soldier->direction, 5);
  EXPECT_EQ(soldier->header.animation.node, dying_.Direction(5));
  EXPECT_GE(soldier->terminalHold, 60);
  EXPECT_LE(soldier->terminalHold, 75);
  EXPECT_FALSE(Released(soldier));
}

TEST_F(UnitUpdate, RemovalWithoutAHitReleasesAtOnceWithoutATally) {
  g_unitTypeLiveCounts[1] = 3;
  OriginalUnit* soldier = Unit(1, 25);
  EXPECT_EQ(StepsToRelease(soldier, 0), 1);
  EXPECT_TRUE(Released(soldier));
  EXPECT_EQ(g_unitLossCountA, 0);
  EXPECT_EQ(g_unitTypeLiveCounts[1], 2);  // gone from the live count all the same
}

TEST_F(UnitUpdate, DyingWithoutATerminalPictureWaitsOutItsHold) {
  OriginalUnit* officer = Unit(2, 25);  // the soldiers' officer has no terminal picture
  officer->terminalHold = 3;
  EXPECT_EQ(StepsToRelease(officer, 27), 4);
  EXPECT_TRUE(Released(officer));
  EXPECT_EQ(g_unitLossCountA, 1);
}

TEST_F(UnitUpdate, ADyingBarrelIsNeverDrawnAgain) {
  auto* barrel = reinterpret_cast<OriginalUnit*>(AllocateOriginalEntityByClass(kUnitClass));
  barrel->unitType = kUnitTypeBarrel;
  barrel->variant = kVariantBarrel;
  barrel->inScene = 1;
  barrel->carriedIndex = -1;
  barrel->terminalHold = 3;
  barrel->lastHitVariant = 27;
  EXPECT_EQ(Update(barrel), 0);
  EXPECT_EQ(barrel->dying, 1);
  EXPECT_FALSE(Released(barrel));  // its hold runs down while it is not drawn
  EXPECT_EQ(barrel->terminalHold, 2);
}

// The draw after the terminal hold's decides: 2 of 3 drops every grenade left.
TEST_F(UnitUpdate, AGrenadierDropsItsGrenadesOneTimeInThree) {
  int dropped = 0, kept = 0;
  for (uint32_t seed = 1; seed <= 12; ++seed) {
    OriginalSrand(seed);
    uint32_t saved = g_holdrand;
    OriginalRand();  // the terminal hold
    bool drops = OriginalRand() % 3 == 2;
    g_holdrand = saved;
    OriginalUnit* grenadier = Unit(13, 21);
    grenadier->ammunition = 2;
    grenadier->dying = 1;
    grenadier->lastHitVariant = 27;
    uint32_t before = LiveGrenades();
    OriginalSrand(seed);
    ASSERT_EQ(Update(grenadier), 1);
    EXPECT_EQ(LiveGrenades() - before, drops ? 2u : 0u) << seed;
    (drops ? dropped : kept) += 1;
  }
  EXPECT_GT(dropped, 0);
  EXPECT_GT(kept, 0);
}

// Landing-party units with a unit target decide on their slow step whether
// to hold their ground: they walk on within their weapon's reach while
// their hold lasts, or under an attack-all order.
TEST_F(UnitUpdate, StandOrderByWeaponReach) {
  struct Case {
    uint8_t want;
    uint32_t type;
    uint8_t variant;
    int32_t distance;
    uint16_t holdTimer;
    uint8_t attackAll;
  } cases[] = {
      {0, 13, 25, 84 * 16 - 1, 1, 0}, {1, 13, 25, 84 * 16, 1, 0},  {1, 13, 25, 100, 0, 0},
      {0, 13, 25, 4400, 0, 1},        {0, 13, 21, 210 * 16 - 1, 3, 0}, {1, 13, 21, 210 * 16 + 1, 3, 0},
      {0, 13, 26, 180 * 16 - 1, 3, 0}, {0, 13, 27, 200 * 16 - 1, 3, 0}, {1, 13, 28, 10, 3, 0},
      {0, 18, 24, 250 * 16 - 1, 3, 0}, {0, 1, 25, 10, 0, 0},
  };
  og_pack_g_currentEntityCadence = 0;
  for (const Case& c : cases) {
    OriginalUnit* unit = Unit(c.type, c.variant, 0, 0);
    ASSERT_NE(unit, nullptr) << c.type << "/" << +c.variant;
    OriginalUnit* enemy = Unit(1, 25, c.distance, 0);
    unit->targetEntity = unit->combatTarget = enemy;
    unit->hasCombatTarget = 1;
    unit->holdTimer = c.holdTimer;
    unit->attackAllOrder = c.attackAll;
    unit->standOrder = 1 - c.want;
    Update(unit);
    EXPECT_EQ(unit->standOrder, c.want) << +c.variant << " at " << c.distance;
    ReleaseOriginalEntity(&unit->header);
    ReleaseOriginalEntity(&enemy->header);
  }
}

TEST_F(UnitUpdate, WithoutACombatTargetAUnitStandsNearItsDestination) {
  og_pack_g_currentEntityCadence = 0;
  OriginalUnit* enemy = Unit(1, 25, 9000, 0);
  struct Case {
    uint8_t want;
    int32_t destX;
    uint8_t moving;
  } cases[] = {{1, 1000, 0}, {0, 3000, 0}, {1, 1000, 1}};
  for (const Case& c : cases) {
    OriginalUnit* pirate = Unit(13, 25, 0, 0);
    pirate->targetEntity = enemy;
    pirate->standOrder = 0;
    pirate->destX = c.destX;
    pirate->destY = 0;
    pirate->moving = c.moving;
    Update(pirate);
    EXPECT_EQ(pirate->standOrder, c.want) << c.destX;
  }
}

TEST_F(UnitUpdate, APiratePicksUpABarrelAndSetsItDownLit) {
  OriginalUnit* pirate = Unit(13, 25);
  OriginalUnit* barrel = Unit(1, 25);
  pirate->unitState = kUnitPickingUpBarrel;
  pirate->targetEntity = barrel;
  Update(pirate);
  EXPECT_EQ(pirate->actionPlaying, 1);
  pirate->header.animation.stepNode = carry_.Direction(pirate->direction)->child;
  pirate->header.animation.stepNode = static_cast<OriginalAnimationNode*>(pirate->header.animation.stepNode)->previous;
  Update(pirate);
  EXPECT_EQ(pirate->variant, kVariantBarrel);
  EXPECT_EQ(pirate->unitState, kUnitIdle);
  EXPECT_EQ(pirate->barrelMode, 0);
  EXPECT_EQ(barrel->dying, 1);
  EXPECT_EQ(pirate->targetEntity, nullptr);

  pirate->unitState = kUnitPuttingDownBarrel;
  Update(pirate);
  EXPECT_EQ(pirate->actionPlaying, 1);
  EXPECT_EQ(pirate->variant, kVariantBarrel);
  pirate->header.animation.stepNode = carry_.Direction(pirate->direction)->child;  // back at its first step
  Update(pirate);
  EXPECT_EQ(pirate->variant, kVariantCutlass);
  EXPECT_EQ(pirate->unitState, kUnitIdle);
}

// Each release lowers the counts of its type, weapon and side, and a kill
// adds to the loss of its side.
TEST_F(UnitUpdate, LossTalliesByTypeWeaponAndSide) {
  g_unitTypeLiveCounts[1] = g_unitTypeBaselineCounts[1] = 4;
  g_battleUnitCategoryCounts[0] = g_battleUnitCategoryCounts[4] = 2;
  g_townEntryUnitCounts[13] = g_townEntryUnitCounts[18] = 3;
  g_landPartyUnitCount = 2;
  int32_t soldiers = g_unitTypeInstanceCounts[1];

  StepsToRelease(Unit(1, 25), 27);
  EXPECT_EQ(g_unitLossCountA, 1);
  EXPECT_EQ(g_unitTypeLiveCounts[1], 3);
  EXPECT_EQ(g_unitTypeAnimationFrames[1], 75);
  EXPECT_EQ(g_unitTypeInstanceCounts[1], soldiers);
  EXPECT_EQ(g_deploymentOverlayActive, 1);

  StepsToRelease(Unit(5, 25), 25);
  EXPECT_EQ(g_unitLossCountB, 1);

  g_presentationFlags &= ~kPresentationBattleRosterChanged;
  StepsToRelease(Unit(13, 25), 25);
  EXPECT_EQ(g_landPartyLossCount, 1);
  EXPECT_EQ(g_battleUnitCategoryCounts[0], 1);
  EXPECT_EQ(g_townEntryUnitCounts[13], 2);
  EXPECT_NE(g_presentationFlags & kPresentationBattleRosterChanged, 0u);

  StepsToRelease(Unit(18, 24), 24);
  EXPECT_EQ(g_landPartyLossCount, 5);
  EXPECT_EQ(g_battleUnitCategoryCounts[4], 1);
  EXPECT_EQ(g_townEntryUnitCounts[18], 3);  // counted by the entry only up to type 17

  StepsToRelease(Unit(16, 25), 27);
  EXPECT_EQ(g_landPartyUnitCount, 1);
  EXPECT_EQ(g_landPartyLossCount, 6);
  EXPECT_EQ(g_battleUnitCategoryCounts[0], 1);  // officers are counted as men, not weapons
}
