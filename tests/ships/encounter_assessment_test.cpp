// Encounter assessment: recognition and relation codes, the one-time
// relation decision, map encounters by alert mode, approach stages,
// provocation marks, the target fleet, readiness and the combat values.
#include "ships/encounter_assessment.h"

#include <gtest/gtest.h>

#include <vector>

#include "encounter_fixture.h"
#include "ships/image_vars.h"
#include "ships/scene_stand_ins.h"
#include "ships/ship_update.h"
#include "world/letters_of_marque.h"

namespace {

class Assessment : public EncounterWorld {
 protected:
  void SetUp() override {
    EncounterWorld::SetUp();
    RegisterStandInShipScenes();
  }
  void TearDown() override {
    SetShipSceneServices({});
    EncounterWorld::TearDown();
  }
};

constexpr int kTrials = 4000;
// A chance c of the percent roll succeeds c / 101 of the time.
void ExpectChance(int successes, int chance, const char* what) {
  double expected = kTrials * chance / 101.0;
  EXPECT_NEAR(successes, expected, kTrials * 0.03) << what;
}

}  // namespace

TEST_F(Assessment, RecognitionChanceWrapsInEightBitsAndIsLimited) {
  struct Case {
    const char* what;
    uint32_t fame;
    uint8_t skill1;
    uint8_t role;
    uint8_t flag;
    uint8_t allegiance;
    int letter;  // nation of a governor letter held, -1 none
    int chance;
  } cases[] = {
      {"fame 40,000 and skill 60 wrap to 4, limited to 5", 40000, 60, 0, 1, 2, -1, 5},
      {"the fleet's own flag with its nation's letter", 0, 10, 0, 2, 2, 2, 95},
      {"another nation's letter adds 25", 0, 10, 0, 2, 3, 2, 35},
      {"no flag adds 20", 100, 10, 0, 7, 2, -1, 40},
      {"role 4 adds the stage bonus, not the letter", 0, 10, 4, 2, 2, 2, 40},
      {"role 1 leaves out the captain's skill", 400, 50, 1, 1, 2, -1, 20},
  };
  auto* letter = static_cast<OriginalGovernorLetterRecord*>(OriginalMalloc(sizeof(OriginalGovernorLetterRecord)));
  for (const Case& c : cases) {
    std::memset(letter, 0, sizeof *letter);
    if (c.letter >= 0) {
      letter->values[kLetterIssuingNation] = static_cast<uint8_t>(c.letter);
      InsertOriginalRecordIntoGlobalList(letter);
    }
    og_alias_g_playerScoreTotal = c.fame;
    og_alias_g_currentNationality = c.flag;
    OriginalShip* ship = Ship(1, c.allegiance);
    ship->fleetRole = c.role;
    GiveCaptain(ship, {c.skill1});
    ExpectChance(Successes(kTrials, [&] { return RollOriginalShipFleeChance(ship); }), c.chance, c.what);
    if (c.letter >= 0) RemoveOriginalRecordFromGlobalList(letter);
  }
  OriginalFree(letter);
}

TEST_F(Assessment, RecognitionShortcuts) {
  OriginalShip* lone = Ship(1, 2);
  EXPECT_FALSE(RollOriginalShipFleeChance(lone)) << "no captain";
  lone->encounterFlags = 0x20;
  EXPECT_TRUE(RollOriginalShipFleeChance(lone)) << "already recognised";
  OriginalShip* unknown = Ship(1, 6);
  GiveCaptain(unknown, {0});
  EXPECT_TRUE(RollOriginalShipFleeChance(unknown)) << "allegiance 6";
  OriginalShip* decided = Ship(1, 2);
  GiveCaptain(decided, {200});
  decided->encounterFlags = 0x2000000;
  decided->encounterBytes[1] = 0;
  EXPECT_EQ(Successes(50, [&] { return RollOriginalShipFleeChance(decided); }), 0) << "the decided answer";
}

TEST_F(Assessment, RelationCodes) {
  g_diplomacyRelations[2 * 8 + 1] = 4;
  struct Case {
    const char* what;
    uint8_t allegiance;
    uint8_t flag;
    uint32_t encounterFlags;
    uint8_t expected;
  } cases[] = {
      {"the matrix, fleet row and flag column", 2, 1, 0, 4},
      {"the player's flag nation", 2, 2, 0, 5},
      {"a flag of no nation", 2, 7, 0, 2},
      {"recognised: the alternative code", 2, 1, 0x20, 3},
      {"an allegiance past the matrix is unaligned", 200, 1, 0, 2},
  };
  for (const Case& c : cases) {
    OriginalShip* ship = Ship(1, c.allegiance);
    og_alias_g_currentNationality = c.flag;
    ship->encounterFlags = c.encounterFlags;
    ship->townStandingAlt = 3;
    ComputeOriginalShipStanceByte(ship);
    EXPECT_EQ(ship->townStanding, c.expected) << c.what;
  }
}

TEST_F(Assessment, TheRelationIsDecidedOnceUntilTheFlagsAreCleared) {
  struct Case {
    uint8_t role;
    uint8_t code;  // matrix entry toward the flag
    bool expected;
    uint32_t flags;
  } cases[] = {{1, 0, true, 0x6000000}, {4, 1, true, 0x6000000}, {1, 2, false, 0x2000000},
               {0, 0, false, 0x6000000}, {5, 0, false, 0x6000000}, {2, 0, false, 0x2000000}};
  Flagship();
  for (const Case& c : cases) {
    g_diplomacyRelations[3 * 8 + 1] = c.code;
    OriginalShip* ship = Ship(1, 3);
    ship->fleetRole = c.role;
    EXPECT_EQ(UpdateOriginalUnitCombatRelationFlags(ship), c.expected) << int(c.role) << " " << int(c.code);
    EXPECT_EQ(ship->encounterFlags, c.flags);
    EXPECT_FALSE(UpdateOriginalUnitCombatRelationFlags(ship)) << "decided before";
    ship->encounterFlags = 0;
    EXPECT_EQ(UpdateOriginalUnitCombatRelationFlags(ship), c.expected) << "cleared by the port";
  }
  OriginalShip* docked = Ship(1, 3);
  docked->fleetRole = 1;
  docked->header.flags |= kShipInPort;
  EXPECT_FALSE(UpdateOriginalUnitCombatRelationFlags(docked));
  EXPECT_EQ(docked->encounterFlags, 0u);
}

TEST_F(Assessment, MapEncountersByAlertMode) {
  In(kSimWorld);
  og_alias_g_lastDepartedTownIndex = 0;
  g_townRecords[0].worldX = 4000000;
  struct Case {
    uint16_t mode;
    uint32_t distance;
    uint32_t expected;
  } cases[] = {
      {2, 1228799, 1}, {2, 1228800, 0}, {0x80, 1228799, 1}, {4, 819199, 1}, {4, 819200, 0},
      {0x10, 900000, 1}, {0x20, 900000, 0}, {0x40, 100000, 0}, {8, 100000, 0}, {0, 100000, 0},
  };
  Flagship();
  for (const Case& c : cases) {
    g_mapAlertMode = c.mode;
    std::vector<OriginalShip*> fleet = FleetOf(1, 2);  // two ships against the flagship alone
    for (OriginalShip* s : fleet) s->header.allegiance = 3, s->fleetRole = 2;
    fleet[0]->playerDistance = c.distance;
    EXPECT_EQ(QueryOriginalShipRangeBehaviorOutcome(fleet[0]), c.expected) << "mode " << c.mode << " at " << c.distance;
  }
}

TEST_F(Assessment, MapEncounterInterceptionAndItsCalms) {
  In(kSimWorld);
  Flagship();
  og_alias_g_lastDepartedTownIndex = 0;
  g_townRecords[0].worldX = 4000000;
  g_mapAlertMode = 8;
  OriginalShip* hunter = Ship(1, 3);
  hunter->fleetRole = 1;  // hostile code 0 from the zeroed matrix
  hunter->playerDistance = 100000;
  EXPECT_EQ(QueryOriginalShipRangeBehaviorOutcome(hunter), 2u) << "the first decision intercepts";
  EXPECT_EQ(QueryOriginalShipRangeBehaviorOutcome(hunter), 0u) << "mode 8 asks again: decided, nothing";

  g_mapAlertMode = 2;
  auto calm = [&](const char* what) {
    OriginalShip* ship = Ship(1, 3);
    ship->fleetRole = 2;
    ship->playerDistance = 100000;
    EXPECT_EQ(QueryOriginalShipRangeBehaviorOutcome(ship), 0u) << what;
    return ship;
  };
  g_townRecords[0].worldX = 819200;
  calm("within 819,200 of the last departed town");
  g_townRecords[0].worldX = 819201;
  og_alias_g_lastDepartedTownIndex = 300;
  calm("a departed town past the records");
  og_alias_g_lastDepartedTownIndex = -1;
  calm("no town departed");
  og_alias_g_lastDepartedTownIndex = 0;
  OriginalShip* docked = Ship(1, 3);
  docked->playerDistance = 100000;
  docked->header.flags |= kShipInPort;
  EXPECT_EQ(QueryOriginalShipRangeBehaviorOutcome(docked), 0u) << "in port";
  In(kSimSailing);
  calm("not on the map");
  In(kSimWorld);
  OriginalShip* open = Ship(1, 3);
  open->fleetRole = 2;
  open->playerDistance = 100000;
  EXPECT_EQ(QueryOriginalShipRangeBehaviorOutcome(open), 1u) << "past the town's calm";
}

TEST_F(Assessment, ApproachStagesByDistance) {
  struct Case {
    uint8_t state;
    uint32_t distance;
    uint8_t stateAfter;
    bool expected;
  } cases[] = {
      {2, 655359, 3, true}, {2, 655360, 2, true},  {3, 491519, 4, true},  {3, 491520, 3, true},
      {4, 327679, 5, true}, {4, 327680, 4, true},  {5, 163839, 5, false}, {5, 163840, 5, true},
      {0, 163839, 0, false}, {13, 163840, 2, true},
  };
  for (const Case& c : cases) {
    OriginalShip* ship = Ship(1, 3);
    ship->encounterState = c.state;
    ship->playerDistance = c.distance;
    EXPECT_EQ(AdvanceOriginalShipEncounterApproachStage(ship), c.expected) << int(c.state) << " " << c.distance;
    EXPECT_EQ(ship->encounterState, c.stateAfter) << int(c.state) << " " << c.distance;
  }
}

TEST_F(Assessment, ReadinessBytesSaturate) {
  struct Case {
    uint8_t s7, s8;
    int8_t a, b;
    uint8_t e7, e8;
  } cases[] = {{100, 100, -5, 20, 95, 120}, {3, 250, -5, 20, 0, 255}, {0, 255, 127, -128, 127, 127}};
  for (const Case& c : cases) {
    OriginalShip* ship = Ship(1, 3);
    ship->encounterStats[7] = c.s7, ship->encounterStats[8] = c.s8;
    AdjustOriginalShipStateBytePair(ship, c.a, c.b);
    EXPECT_EQ(ship->encounterStats[7], c.e7);
    EXPECT_EQ(ship->encounterStats[8], c.e8);
  }
}

TEST_F(Assessment, ProvocationMarksTheFleetAndItsNationNearby) {
  std::vector<OriginalShip*> fleet = FleetOf(1, 2);
  for (OriginalShip* s : fleet) s->header.allegiance = 3;
  OriginalShip* near = Ship(1, 3);
  near->playerDistance = 491519;
  OriginalShip* far = Ship(1, 3);
  far->playerDistance = 491520;
  OriginalShip* unmeasured = Ship(1, 3);
  OriginalShip* other = Ship(1, 2);
  other->playerDistance = 1000;
  MarkOriginalFleetStateFlags(fleet[1], 0x40, 5);
  for (OriginalShip* s : fleet) {
    EXPECT_EQ(s->encounterFlags & 0x40, 0x40u);
    EXPECT_EQ(s->offenceMask, 0x20);
  }
  EXPECT_EQ(near->encounterFlags, 0x40u);
  EXPECT_EQ(near->offenceMask, 0x20);
  for (OriginalShip* s : {far, unmeasured, other}) EXPECT_EQ(s->encounterFlags, 0u);

  OriginalShip* quiet = Ship(1, 3);
  quiet->playerDistance = 1000;
  MarkOriginalFleetStateFlags(fleet[0], 0x800000, 5);
  EXPECT_EQ(quiet->encounterFlags, 0u) << "a surrender provokes nobody else";
  MarkOriginalFleetStateFlags(fleet[0], 0x2, 2);
  EXPECT_EQ(fleet[1]->offenceMask, 0x24);
  MarkOriginalFleetStateFlags(fleet[0], 0, 9);
  EXPECT_EQ(fleet[1]->offenceMask, 0x24) << "a code past the mask sets nothing";
  EXPECT_TRUE(QueryOriginalShipEncounterFlagBits(fleet[1]));
  EXPECT_FALSE(QueryOriginalShipEncounterFlagBits(far));
}

TEST_F(Assessment, TargetFleetWithAndWithoutAnOffenceMask) {
  OriginalShip* flagship = Flagship(10000, 0);
  OriginalShip* leader = Ship(1, 1);
  OriginalShip* enemy = Ship(1, 2, 20000, 0);
  OriginalShip* nearEnemy = Ship(1, 2, 5000, 0);
  OriginalShip* compatriot = Ship(1, 1, 100, 0);
  std::vector<OriginalShip*> follower = FleetOf(1, 2);
  follower[1]->header.x = 10;
  follower[1]->header.allegiance = 2;
  og_alias_g_currentNationality = 3;
  g_diplomacyRelations[2 * 8 + 1] = 2;  // at peace with nation 2
  Near(leader, {});
  EXPECT_EQ(SelectOriginalEligibleEncounterFleet(leader), nullptr) << "nobody near";

  struct Case {
    const char* what;
    uint8_t role;
    uint8_t flagCode;   // g_diplomacyRelations[3 x 8 + 1]
    uint8_t warCode;    // g_diplomacyRelations[2 x 8 + 1]
    uint8_t offence;
    OriginalShip* expected;
  } cases[] = {
      {"the player by flag code 1", 0, 1, 2, 0, flagship},
      {"flag code 2 only for role 1", 0, 2, 2, 0, nullptr},
      {"flag code 2 for role 1", 1, 2, 2, 0, flagship},
      {"the nearest nation at war", 0, 2, 1, 0, nearEnemy},
      {"the offence mask's nation", 0, 0, 3, 0x04, nearEnemy},
      {"the offence mask's player", 0, 3, 3, 0x20, flagship},
      {"the own nation never", 0, 3, 3, 0x02, nullptr},
  };
  for (const Case& c : cases) {
    leader->fleetRole = c.role;
    leader->offenceMask = c.offence;
    g_diplomacyRelations[3 * 8 + 1] = c.flagCode;
    g_diplomacyRelations[2 * 8 + 1] = c.warCode;
    Near(leader, {enemy, flagship, compatriot, nearEnemy, follower[1]});
    EXPECT_EQ(SelectOriginalEligibleEncounterFleet(leader), c.expected) << c.what;
  }
  leader->header.allegiance = 9;
  leader->offenceMask = 0x20;
  EXPECT_EQ(SelectOriginalEligibleEncounterFleet(leader), nullptr) << "an unaligned fleet";
}

TEST_F(Assessment, ReadinessNeedsMoreShotThanCannonsTimesForty) {
  struct Case {
    uint32_t cannons, gunners, shot;
    bool expected;
  } cases[] = {{10, 10, 401, true}, {10, 10, 400, false}, {10, 9, 1000, false}, {0, 5, 1000, false}};
  std::vector<OriginalShip*> fleet = FleetOf(1, 4);
  for (int i = 0; i < 4; ++i) {
    const Case& c = cases[i];
    fleet[i]->cannonCount = c.cannons, fleet[i]->gunnerCount = c.gunners, fleet[i]->shotUnits = c.shot;
    EXPECT_EQ(QueryOriginalUnitField4dcThreshold(fleet[i]), c.expected) << c.cannons << " " << c.gunners << " " << c.shot;
  }
  EXPECT_EQ(CountOriginalUnitListMatches(fleet[2]), 1u);
}

TEST_F(Assessment, CountsOfThreateningAndStruckShipsNearTheFleet) {
  std::vector<OriginalShip*> fleet = FleetOf(1, 2);
  OriginalShip* attacker = Ship(1, 2, 1000, 0);
  attacker->encounterFlags = 0x40;
  OriginalShip* fighting = Ship(1, 2, 1000, 0);
  fighting->encounterState = 8;
  OriginalShip* struck = Ship(1, 2, 1000, 0);
  struck->encounterFlags = 0x40;
  struck->header.flags |= kShipStruck;
  OriginalShip* sinking = Ship(1, 2, 1000, 0);
  sinking->header.flags |= kShipStruck;
  sinking->header.updateCallback = reinterpret_cast<void*>(UpdateShipSinkingState);
  OriginalShip* idle = Ship(1, 2, 1000, 0);
  OriginalShip* distant = Ship(1, 2, 5000, 0);
  distant->encounterFlags = 0x2;
  OriginalShip* friendly = Ship(1, 1, 1000, 0);
  friendly->encounterFlags = 0x40;
  Near(fleet[0], {attacker, fighting, struck, sinking, idle, distant, friendly, nullptr});
  Near(fleet[1], {attacker});
  EXPECT_EQ(CountOriginalNearbyHostileFleetShips(fleet[0], 2000), 2u);
  EXPECT_EQ(SumOriginalUnitGroupMetric(fleet[1], 2000), 3u);
  EXPECT_EQ(CountOriginalNearbyHostileShipsInRange(fleet[0], 2000), 1u);
  EXPECT_EQ(TallyOriginalUnitGroupMetric(fleet[0], 1000), 0u) << "nearer than the range";

  OriginalShip* a = Ship(0, 1, 0, 0);      // engage 320
  OriginalShip* b = Ship(6, 2, 520, 0);    // a rowing boat: the default 200
  EXPECT_TRUE(QueryOriginalUnitsWithinRange(a, b));
  b->header.x = 521;
  EXPECT_FALSE(QueryOriginalUnitsWithinRange(a, b));
}

TEST_F(Assessment, SkillModifierByRumBracket) {
  struct Case {
    const char* what;
    uint8_t allegiance;
    uint32_t persons;
    float rum;
    int32_t delta;
  } cases[] = {
      {"no rum", 1, 100, 0, -5},
      {"nobody aboard takes bracket 0", 1, 0, 500, -5},
      {"the others: rum / (persons x 0.03) = 3", 1, 100, 9.5f, -2},
      {"just past 3", 1, 100, 12.1f, -1},
      {"100 is the last bracket", 1, 100, 300, 5},
      {"past every threshold", 1, 100, 3100, 5},
      {"the player's: rum / (persons x 0.001) = 7", kAllegiancePlayer, 1000, 7.5f, 0},
  };
  for (const Case& c : cases) {
    OriginalShip* ship = Ship(1, c.allegiance);
    ship->shipTier = 0;
    GiveCaptain(ship, {0, 0, 0, 6, 9});
    ship->personCount = c.persons;
    ship->cargoAmounts[1] = c.rum;
    UpdateOriginalShipCombatSkillModifier(ship);
    EXPECT_EQ(ship->combatModifier - static_cast<int32_t>(ship->captainRating) - 9, c.delta) << c.what;
  }
}

TEST_F(Assessment, BoardingValueByRatioTierAndSkillExcess) {
  OriginalShip* lone = Ship(1, 1);
  for (int i = 0; i < 8; ++i) {
    uint32_t v = CalculateOriginalShipPartnerCombatValue(lone);
    EXPECT_TRUE(v == 1 || v == 2) << "no captain: " << v;
  }

  // A defender of 1,000 marines against partners of different crews: the
  // combat modifier it is left with shows the ratio delta.
  struct RatioCase {
    uint32_t partnerCrew;
    int32_t delta;
  } ratios[] = {{1000, -4}, {999, -4}, {500, -6}, {100, -20}, {1001, 4}, {2000, 6}, {9000, 20}, {0, 0}};
  for (const RatioCase& c : ratios) {
    OriginalShip* ship = Ship(0, 1);
    ship->shipTier = 0;
    GiveCaptain(ship, {0, 0, 0, 0, 0});
    ship->marineCount = 1000;
    OriginalShip* partner = Ship(0, 2);
    partner->sailorCount = c.partnerCrew;
    partner->gunnerCount = partner->marineCount = 0;
    ship->panelPartner = partner;
    CalculateOriginalShipPartnerCombatValue(ship);
    EXPECT_EQ(ship->combatModifier, -5 + c.delta) << c.partnerCrew;
  }
}

TEST_F(Assessment, BoardingValueOfAnAttackerByMarineTier) {
  auto* saved = g_entityActionCallbacks[kSlotUpdateOriginalShipPartnerState004c2a80];
  g_entityActionCallbacks[kSlotUpdateOriginalShipPartnerState004c2a80] = reinterpret_cast<void*>(UpdateShipSinkingState);
  struct Case {
    uint32_t marines;
    int32_t tierDelta;
  } cases[] = {{13, -4}, {14, -2}, {27, -2}, {28, 0}, {42, 1}};
  for (const Case& c : cases) {
    OriginalShip* ship = Ship(0, 1);
    ship->shipTier = 0;
    GiveCaptain(ship, {0, 0, 0, 0, 0});
    ship->header.updateCallback = reinterpret_cast<void*>(UpdateShipSinkingState);
    ship->marineCount = c.marines;
    OriginalShip* partner = Ship(0, 2);
    partner->marineCount = 0;
    ship->panelPartner = partner;
    CalculateOriginalShipPartnerCombatValue(ship);
    EXPECT_EQ(ship->combatModifier, -5 + c.tierDelta) << c.marines;  // partner's marines 0: no ratio term
  }
  g_entityActionCallbacks[kSlotUpdateOriginalShipPartnerState004c2a80] = saved;
}

TEST_F(Assessment, BoardingValueSkillExcessOfTwentyTakesTheCap) {
  struct Case {
    uint8_t excess;
    uint32_t factor;
  } cases[] = {{0, 75}, {19, 195}, {20, 200}, {40, 200}};
  og_alias_g_skillCombatValueDivisor = 0;  // a zeroed tuning value keeps 10
  for (const Case& c : cases) {
    OriginalShip* ship = Ship(0, 1);
    ship->shipTier = 0;
    GiveCaptain(ship, {0, 0, 0, 0, 0});
    OriginalUnit* mate = reinterpret_cast<OriginalUnit*>(Make(4));
    mate->unitType = 2;
    mate->header.allegiance = 1;
    mate->profileBytes[5] = c.excess;
    AttachOriginalUnitToShipRoster(ship, mate);
    ship->marineCount = 1000;
    OriginalShip* partner = Ship(0, 2);
    partner->sailorCount = 1000;  // modifier -9: the defender's 40 percent
    partner->gunnerCount = partner->marineCount = 0;
    ship->panelPartner = partner;
    uint32_t base = c.factor * 1000 * 256 / 100 * 40 / 100 / 256 / 10;
    uint32_t v = CalculateOriginalShipPartnerCombatValue(ship);
    EXPECT_TRUE(v == base + 1 || v == base + 2) << int(c.excess) << ": " << v << " for " << base;
  }
}

// The route: a leader's map step measures the flagship, asks the map
// question and stops the voyage by its answer.
TEST_F(Assessment, AMapLeaderStopsTheVoyageByItsAnswer) {
  In(kSimWorld);
  OriginalShip* flagship = Flagship(1000000, 1000000);
  og_alias_g_lastDepartedTownIndex = 0;  // town 0 lies at the origin, far enough
  g_updateViewCallback = nullptr;
  g_battleTarget = nullptr;

  g_mapAlertMode = 2;
  OriginalShip* trader = Ship(1, 3, 1000000, 1500000);
  trader->fleetRole = 2;
  EXPECT_EQ(UpdateOriginalShipVisualState(&trader->header), 1);
  EXPECT_EQ(g_battleTarget, &trader->header) << "the player is asked";
  EXPECT_EQ(g_activeSimState, kSimWorld);

  OriginalShip* hunter = Ship(1, 3, 1000000, 1500000);
  hunter->fleetRole = 1;
  EXPECT_EQ(UpdateOriginalShipVisualState(&hunter->header), 1);
  EXPECT_EQ(g_updateViewCallback, StandInMapSailingTransition) << "straight to the sailing view";
  EXPECT_EQ(g_activeSimState, kSimStopped);
  g_updateViewCallback = nullptr;
  g_battleTarget = nullptr;
  EXPECT_EQ(flagship->header.flags & kShipInPort, 0u);
}
