// People aboard: the counters, the captain's choice, leaving, the roster
// sums and a roster chain that lost a unit.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "ships/fleet.h"
#include "ships/ship.h"
#include "ships/ship_contact_chance.h"
#include "ships/ship_stores.h"
#include "ships/ship_world.h"
#include "world/tuning_block.h"

namespace {

using Skills = std::array<uint8_t, 5>;

class Roster : public TownShipWorld {
 protected:
  void SetUp() override {
    TownShipWorld::SetUp();
    InitializeOriginalGameplayTuningDefaults();
  }
  static OriginalShip* Ship(uint8_t allegiance = 1) {
    OriginalShip* ship = CreateOriginalShip(1, allegiance);
    EXPECT_NE(ship, nullptr);
    return ship;
  }
  static OriginalUnit* Unit(uint8_t kind, uint8_t allegiance, Skills skills = {}) {
    auto* unit = reinterpret_cast<OriginalUnit*>(Make(4));
    unit->unitType = kind;
    unit->header.allegiance = allegiance;
    for (int i = 0; i < 5; ++i) unit->profileBytes[1 + i] = skills[i];
    return unit;
  }
  static OriginalUnit* Captain(OriginalShip* ship) {
    return reinterpret_cast<OriginalUnit*>(FindOriginalShipFlag1Unit(&ship->header));
  }
  // Boards the units so that the roster reads in the order given.
  static void Board(OriginalShip* ship, std::vector<OriginalUnit*> units) {
    for (auto it = units.rbegin(); it != units.rend(); ++it) AttachOriginalUnitToShipRoster(ship, *it);
  }
};

TEST_F(Roster, BoardingCountsByAllegianceKindAndPassage) {
  OriginalShip* ship = Ship(1);
  OriginalUnit* own = Unit(2, 1);
  OriginalUnit* foreign = Unit(16, 2);
  OriginalUnit* posed = Unit(17, 1);
  posed->poseKind = 11;
  OriginalUnit* sailor = Unit(4, 1);
  OriginalUnit* passenger = Unit(16, 1);
  passenger->header.flags |= kUnitPassenger;
  own->inScene = 1, own->insideBuilding = 1;
  Board(ship, {own, foreign, posed, sailor, passenger});
  EXPECT_EQ(ship->officerCount, 1u);
  EXPECT_EQ(ship->prisonerCount, 3u);  // the foreign officer, the posed officer, the sailor
  EXPECT_EQ(ship->passengerCount, 1u);
  EXPECT_EQ(ship->personCount, 5u);
  EXPECT_EQ(ship->loadTotal, 5 * kCrewUnitCost);
  EXPECT_EQ(og_alias_g_inactiveEntityCount, 5u);
  EXPECT_EQ(own->inScene, 0);
  EXPECT_EQ(own->insideBuilding, 0);
  EXPECT_EQ(own->rosterShip, EntityLink(ship));
  EXPECT_NE(own->header.flags & kUnitAboard, 0u);

  SelectOriginalShipRosterFlag1ByAttributes(ship);
  EXPECT_EQ(ship->officerCount, 4u);  // every officer kind, whatever its side or pose

  // Boarding another ship leaves the first.
  OriginalShip* other = Ship(2);
  AttachOriginalUnitToShipRoster(other, foreign);
  EXPECT_EQ(ship->prisonerCount, 2u);
  EXPECT_EQ(ship->personCount, 4u);
  EXPECT_EQ(other->officerCount, 1u);
  EXPECT_EQ(foreign->rosterShip, EntityLink(other));
}

struct CaptainCase {
  const char* what;
  Skills first, second;
  int winner;  // 0 the first unit of the roster, 1 the second
};

TEST_F(Roster, TheCaptainIsChosenBySkillsOneFiveTwoFourThree) {
  const std::vector<CaptainCase> cases = {
      {"skill 1", {3, 9, 9, 9, 9}, {4, 0, 0, 0, 0}, 1},
      {"skill 5 after skill 1", {4, 9, 9, 9, 2}, {4, 0, 0, 0, 3}, 1},
      {"skill 2 after skill 5", {4, 2, 9, 9, 3}, {4, 3, 0, 0, 3}, 1},
      {"skill 4 after skill 2", {4, 3, 9, 2, 3}, {4, 3, 0, 3, 3}, 1},
      {"skill 3 last", {4, 3, 2, 3, 3}, {4, 3, 3, 3, 3}, 1},
      {"a full tie keeps the earlier", {4, 3, 3, 3, 3}, {4, 3, 3, 3, 3}, 0},
  };
  for (const CaptainCase& c : cases) {
    SCOPED_TRACE(c.what);
    OriginalShip* ship = Ship(1);
    OriginalUnit* units[2] = {Unit(16, 1, c.first), Unit(2, 1, c.second)};
    Board(ship, {units[0], units[1]});
    SelectOriginalShipRosterFlag1ByAttributes(ship);
    EXPECT_EQ(Captain(ship), units[c.winner]);
    EXPECT_EQ(units[1 - c.winner]->header.flags & kUnitCaptain, 0u);
    EXPECT_EQ(ship->header.flags & kShipNoCaptain, 0u);
  }
}

TEST_F(Roster, APassengerFirstInTheRosterWithTheBestSkillsStaysCaptain) {
  OriginalShip* ship = Ship(1);
  OriginalUnit* passenger = Unit(4, 1, {9, 9, 9, 9, 9});
  passenger->header.flags |= kUnitPassenger;
  OriginalUnit* officer = Unit(16, 1, {5, 5, 5, 5, 5});
  Board(ship, {passenger, officer});
  SelectOriginalShipRosterFlag1ByAttributes(ship);
  EXPECT_EQ(Captain(ship), passenger);
  EXPECT_EQ(ship->officerCount, 1u);
}

TEST_F(Roster, LeavingTheShipClearsTheCaptainAndChoosesAgain) {
  OriginalShip* ship = Ship(1);
  OriginalUnit* best = Unit(16, 1, {9, 0, 0, 0, 0});
  OriginalUnit* next = Unit(16, 1, {5, 0, 0, 0, 0});
  Board(ship, {best, next});
  SelectOriginalShipRosterFlag1ByAttributes(ship);
  ship->header.x = 700, ship->header.y = 900;
  DetachOriginalUnitFromShipRoster(best);
  EXPECT_EQ(best->header.flags & (kUnitCaptain | kUnitAboard), 0u);
  EXPECT_EQ(best->header.x, 700u);
  EXPECT_EQ(best->header.y, 900u);
  EXPECT_EQ(best->rosterShip, 0u);
  EXPECT_EQ(best->rosterNext, 0u);
  EXPECT_EQ(Captain(ship), next);
  EXPECT_EQ(ship->officerCount, 1u);
  EXPECT_EQ(ship->personCount, 1u);

  DetachOriginalUnitFromShipRoster(next);
  EXPECT_EQ(ship->rosterHead, 0u);
  SelectOriginalShipRosterFlag1ByAttributes(ship);
  EXPECT_NE(ship->header.flags & kShipNoCaptain, 0u);
  EXPECT_EQ(og_alias_g_inactiveEntityCount, 0u);
}

TEST_F(Roster, AUnitMissingFromItsShipsChainOnlyGoesAshore) {
  OriginalShip* ship = Ship(1);
  OriginalUnit* aboard = Unit(16, 1);
  OriginalUnit* stray = Unit(16, 1);
  AttachOriginalUnitToShipRoster(ship, aboard);
  AttachOriginalUnitToShipRoster(ship, stray);
  ship->rosterHead = EntityLink(aboard);  // a saved chain that lost the stray
  ship->header.x = 300;
  DetachOriginalUnitFromShipRoster(stray);
  EXPECT_EQ(ship->officerCount, 2u);
  EXPECT_EQ(ship->personCount, 2u);
  EXPECT_EQ(ship->loadTotal, 2 * kCrewUnitCost);
  EXPECT_EQ(stray->rosterShip, 0u);
  EXPECT_EQ(stray->header.flags & kUnitAboard, 0u);
  EXPECT_NE(stray->header.x, 300u);
  EXPECT_EQ(ship->rosterHead, EntityLink(aboard));
}

// A saved chain that comes back on itself: every walk ends, none counts a
// unit more often than there are live units.
TEST_F(Roster, EveryWalkEndsOnAChainThatLoops) {
  OriginalShip* ship = Ship(1);
  OriginalUnit* first = Unit(16, 1, {0, 1, 0, 0, 0});
  OriginalUnit* second = Unit(16, 1, {0, 2, 0, 0, 0});
  OriginalUnit* stray = Unit(16, 1);
  Board(ship, {first, second});
  second->rosterNext = EntityLink(first);
  second->header.flags &= ~kUnitCaptain, first->header.flags &= ~kUnitCaptain;
  uint32_t live = og_alias_g_unitListCount;
  EXPECT_EQ(Captain(ship), nullptr);
  EXPECT_LE(SumOriginalShipUnitAttribute31e(ship), live * 2);
  CalculateOriginalUnitValuationTotal(ship);
  SelectOriginalShipRosterFlag1ByAttributes(ship);
  EXPECT_LE(ship->officerCount, live);
  EXPECT_EQ(Captain(ship), second);
  EXPECT_LE(CountOriginalVictoryEligibleShips(ship), live);
  stray->rosterShip = EntityLink(ship);
  DetachOriginalUnitFromShipRoster(stray);  // not in the chain: only marked ashore
  EXPECT_EQ(stray->rosterShip, 0u);
  EXPECT_EQ(ship->rosterHead, EntityLink(first));
}

TEST_F(Roster, SumsTakeOfficerKindsAndTheShipsOwnSide) {
  OriginalShip* ship = Ship(1);
  EXPECT_EQ(SumOriginalShipUnitAttribute31f(ship), 0u);
  Board(ship, {Unit(2, 1, {0, 1, 2, 0, 3}), Unit(17, 2, {0, 10, 20, 0, 30}), Unit(4, 1, {0, 100, 100, 0, 100})});
  EXPECT_EQ(SumOriginalShipUnitAttribute31e(ship), 11u);
  EXPECT_EQ(SumOriginalShipUnitAttribute31f(ship), 2u);
  EXPECT_EQ(SumOriginalShipUnitAttribute321(ship), 3u);
}

}  // namespace

namespace {

TEST_F(Roster, OnlyTheMissionsPersonBoardsTheFlagshipForTheMission) {
  OriginalShip* flagship = Ship(kAllegiancePlayer);
  OriginalUnit* person = Unit(4, 3);
  OriginalUnit* other = Unit(4, 3);
  OriginalMissionRecord& mission = og_block_g_primaryShip.mission;
  mission.active = 1;
  mission.linkedUnit = EntityLink(person);
  AssignOriginalSelectedUnitToShipRoster(&mission, other);
  EXPECT_EQ(other->rosterShip, 0u);
  EXPECT_EQ(mission.stateFlags, 0);
  AssignOriginalSelectedUnitToShipRoster(nullptr, person);
  EXPECT_EQ(person->rosterShip, EntityLink(flagship));
  EXPECT_EQ(flagship->prisonerCount, 1u);
  EXPECT_NE(mission.stateFlags & 0x4, 0);
}

}  // namespace
