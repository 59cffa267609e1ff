// The battle's ships at entry and at the end: the placement spiral off the
// land and clear of other ships with its "battle-entry:" lines, the fate of
// each ship at the teardown (kept, released, folded back into its source),
// the booty, the mission fleet's disband and the modal clock.
#include <cstdio>

#include "battle_ships_fixture.h"
#include "entity/point_distance.h"
#include "shell/view.h"
#include "ships/ship_boats.h"
#include "ships/ship_condition.h"
#include "ships/ship_update.h"
#include "world/endgame_outcome.h"
#include "world/image_vars.h"

namespace {

std::string Placed(int32_t x0, int32_t y0, int32_t x, int32_t y) {
  char text[96];
  snprintf(text, sizeof text, "requested=(%d,%d) placed=(%d,%d)", x0, y0, x, y);
  return text;
}

// A line that begins with the prefix and holds the part.
bool Logged(const TestLog& log, const std::string& prefix, const std::string& part) {
  for (const std::string& line : log.Lines())
    if (line.rfind(prefix, 0) == 0 && line.find(part) != std::string::npos) return true;
  return false;
}

constexpr const char* kEntry = "battle-entry: player ship=";

TEST_F(BattleShips, TwoShipsAskedForOnePointEndTwiceTheirHullsApartAndEachPlayersShipLogsOnce) {
  const int32_t x = Centre(320), y = Centre(320);
  OriginalShip* first = Acting(3, kAllegiancePlayer, x, y);
  OriginalShip* second = Acting(1, kAllegiancePlayer, x, y);
  OriginalShip* enemy = Acting(2, 1, Centre(100), Centre(100));
  for (OriginalShip* ship : {first, second, enemy}) PlaceOriginalBattleShip(ship);
  EXPECT_GE(Apart(first, second), static_cast<uint32_t>(2 * (HullRadius(3) + HullRadius(1))));
  EXPECT_EQ(ShipX(second), x) << "the later ship finds the first one gone";
  EXPECT_EQ(ShipY(second), y);
  EXPECT_EQ(log_.Count("battle-entry: "), 2) << "the enemy is not logged";
  EXPECT_TRUE(Logged(log_, kEntry, "primary=1 class=3 "));
  EXPECT_TRUE(Logged(log_, kEntry, Placed(x, y, ShipX(first), ShipY(first))));
  EXPECT_TRUE(Logged(log_, kEntry, "primary=0 class=1 "));
  EXPECT_TRUE(Logged(log_, kEntry, Placed(x, y, x, y)));
}

// Land 8 rows above and below the asked point: the spiral's candidates run
// 1,024 units straight up, then 256 further and 16 heading steps clockwise
// each; the eighth (2,816 units at heading 112) is the first on water.
TEST_F(BattleShips, AShipOnLandMovesOutAlongTheSpiralToTheFirstWaterCandidate) {
  const int32_t x = Centre(320), y = Centre(320);
  LandRows(312, 328);
  OriginalShip* ship = Acting(2, kAllegiancePlayer, x, y);
  PlaceOriginalBattleShip(ship);
  int32_t wantX = 0, wantY = 0;
  OffsetOriginalPositionByHeading(x, y, 112, 2816, &wantX, &wantY);
  EXPECT_EQ(ShipX(ship), wantX);
  EXPECT_EQ(ShipY(ship), wantY);
  EXPECT_GE(ReadOriginalTerrainClassAtWorld(ShipX(ship), ShipY(ship), 0), kFirstWaterClass);
}

// Mended: with no water within reach the search ends and says so.
TEST_F(BattleShips, WithNoFreeWaterTheShipStaysWhereItWasAskedAndTheLineSaysSo) {
  LandEverywhere();
  const int32_t x = Centre(320), y = Centre(320);
  OriginalShip* ship = Acting(2, kAllegiancePlayer, x, y);
  PlaceOriginalBattleShip(ship);
  EXPECT_EQ(ShipX(ship), x);
  EXPECT_EQ(ShipY(ship), y);
  EXPECT_EQ(log_.Count("battle-entry: "), 1);
  EXPECT_TRUE(Logged(log_, "battle-entry: no free water; player ship=", Placed(x, y, x, y)));
}

struct FateCase {
  const char* what;
  uint8_t allegiance;
  int32_t condition;
  bool sinking;
  bool victoryPending;
  bool released;  // expected
};

TEST_F(BattleShips, TeardownReleasesSunkAndBrokenShipsUnlessTheVictoryScreenCountsAnEnemy) {
  const FateCase cases[] = {
      {"whole enemy (the countdown unset)", 1, -1, false, false, false},
      {"sound enemy", 1, 135, false, false, false},
      {"broken enemy", 1, 134, false, false, true},
      {"sinking enemy", 1, 1000, true, false, true},
      {"broken enemy, victory next", 1, 134, false, true, false},
      {"sinking enemy, victory next", 1, 1000, true, true, false},
      {"broken player's ship, victory next", kAllegiancePlayer, 134, false, true, true},
  };
  for (const FateCase& c : cases) {
    OriginalShip* flagship = Acting(3, kAllegiancePlayer, Centre(10), Centre(10));
    OriginalShip* ship = Acting(2, c.allegiance, Centre(20), Centre(20));
    ship->battleSlot = c.condition;
    if (c.sinking) ship->header.updateCallback = reinterpret_cast<void*>(&UpdateShipSinkingState);
    g_pendingViewCallback = c.victoryPending ? OriginalViewInitializer(kViewVictory) : nullptr;
    TeardownBattleScreenView(nullptr);
    EXPECT_EQ((ship->header.flags & kEntityReleased) != 0, c.released) << c.what;
    if (!c.released) {
      EXPECT_EQ(ship->header.updateCallback, reinterpret_cast<void*>(&UpdateOriginalShipVisualState)) << c.what;
    }
    EXPECT_EQ(flagship->header.flags & kEntityReleased, 0u) << c.what;
    g_pendingViewCallback = nullptr;
    TownWorld::Reset();
  }
}

TEST_F(BattleShips, BootyGoesToTheShipsGoldAndJewelsUnlessTheVictoryScreenSharesIt) {
  for (bool victory : {false, true}) {
    OriginalShip* ship = Acting(3, kAllegiancePlayer, Centre(10), Centre(10));
    ship->shipGold = 100;
    ship->lootGold = 500;
    ship->cargoAmounts[12] = 1.25f;
    ship->lootJewels = 2.5f;
    g_pendingViewCallback = victory ? OriginalViewInitializer(kViewVictory) : nullptr;
    TeardownBattleScreenView(nullptr);
    EXPECT_EQ(ship->shipGold, victory ? 100u : 600u);
    EXPECT_FLOAT_EQ(ship->cargoAmounts[12], victory ? 1.25f : 3.75f);
    EXPECT_EQ(ship->lootGold, victory ? 500 : 0);
    g_pendingViewCallback = nullptr;
    TownWorld::Reset();
  }
}

TEST_F(BattleShips, ARowingBoatFoldsBackIntoItsLiveSourceOrItsFleetLeader) {
  for (bool motherSank : {false, true}) {
    OriginalShip* leader = Acting(3, kAllegiancePlayer, Centre(10), Centre(10));
    OriginalShip* mother = Acting(2, kAllegiancePlayer, Centre(20), Centre(20));
    AttachOriginalShipToFleet(mother, leader);
    OriginalShip* boat = Acting(kShipTypeRowingBoat, kAllegiancePlayer, Centre(30), Centre(30));
    AttachOriginalShipToFleet(boat, leader);
    boat->boatChain = mother;
    if (motherSank) ReleaseOriginalEntity(&mother->header);
    OriginalShip* source = motherSank ? leader : mother;
    uint32_t boats = source->boatCount;
    EXPECT_EQ(ResolveBattleRowboatExit(boat), kRowboatFolded) << motherSank;
    EXPECT_NE(boat->header.flags & kEntityReleased, 0u);
    EXPECT_EQ(source->boatCount, boats + 1) << motherSank;
    TownWorld::Reset();
  }
}

TEST_F(BattleShips, TheFlagshipAsALoneBoatWithoutSourceEndsTheCareerOnce) {
  OriginalShip* boat = Acting(kShipTypeRowingBoat, kAllegiancePlayer, Centre(10), Centre(10));
  ASSERT_EQ(OriginalPrimaryShip(), boat);
  g_endgameOutcomeCode = kEndgameNone;
  EXPECT_EQ(ResolveBattleRowboatExit(boat), kRowboatRelease);
  EXPECT_EQ(g_endgameOutcomeCode, kEndgameNoShips);
  EXPECT_TRUE(OriginalViewIsPending(kViewEndgame));
  EXPECT_EQ(ResolveBattleRowboatExit(boat), kRowboatRelease) << "already pending: no second line";
  EXPECT_EQ(log_.Count("battle-exit: last player boat has no live source or fleet owner; no-ships ending"), 1);
  OriginalShip* enemyBoat = Acting(kShipTypeRowingBoat, 1, Centre(20), Centre(20));
  g_pendingViewCallback = nullptr;
  EXPECT_EQ(ResolveBattleRowboatExit(enemyBoat), kRowboatRelease);
  EXPECT_EQ(g_pendingViewCallback, nullptr);
  g_endgameOutcomeCode = 0;
}

TEST_F(BattleShips, TheMissionFleetLosesItsFollowersAndItsSlotButKeepsItsLeader) {
  std::vector<OriginalShip*> fleet = FleetOf(2, 3);
  OriginalMissionRecord& mission = g_missionEntity;
  mission.trackedShipSlotB = EntityLink(fleet[0]);
  mission.trackedShipSlotBStale = 1;
  DisbandOriginalBattleScreenFleetGroup(&mission);
  EXPECT_EQ(mission.trackedShipSlotB, 0u);
  EXPECT_EQ(fleet[0]->header.flags & kEntityReleased, 0u);
  for (int i : {1, 2}) EXPECT_NE(fleet[i]->header.flags & kEntityReleased, 0u) << i;
  EXPECT_EQ(OriginalFleetMemberCount(fleet[0]), 1u);
}

// Mended: a leader whose count says more ships than its ring holds stops
// the disband instead of looping.
TEST_F(BattleShips, ALeaderCountingShipsItsRingDoesNotHoldStopsTheDisband) {
  OriginalShip* leader = Ship(2);
  leader->fleetLeader = reinterpret_cast<void*>(uintptr_t{4});
  g_missionEntity.trackedShipSlotA = EntityLink(leader);
  g_missionEntity.trackedShipSlotAStale = 1;
  DisbandOriginalBattleScreenFleetGroup(&g_missionEntity);
  EXPECT_EQ(g_missionEntity.trackedShipSlotA, 0u);
  EXPECT_EQ(leader->header.flags & kEntityReleased, 0u);
}

TEST_F(BattleShips, ModalTwiceInAndOnceOutRestartsTheClock) {
  g_activeSimState = kSimBattle;
  EnterOriginalBattleModalState();
  EnterOriginalBattleModalState();
  EXPECT_EQ(g_activeSimState, kSimStopped);
  LeaveOriginalBattleModalState();
  EXPECT_EQ(g_activeSimState, kSimBattle);
  LeaveOriginalBattleModalState();
  EXPECT_EQ(g_activeSimState, kSimBattle);
}

}  // namespace
