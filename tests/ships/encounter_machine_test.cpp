// The encounter machine over a small sailing world: a flagship and fleets
// at set distances, the adviser cues read back from the movie queue, the
// offer popups as roots whose handler counts its activations.
#include "ships/encounter_machine.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "gfx/control_destroy.h"
#include "gfx/image_vars.h"
#include "gfx/presentation_flags.h"
#include "gfx/ui_root.h"
#include "log_capture.h"
#include "os/critical_section.h"
#include "runtime/random.h"
#include "shell/image_vars.h"
#include "shell/movie_queue.h"
#include "ship_world_fixture.h"
#include "ships/fleet.h"
#include "ships/ship_action_nodes.h"
#include "world/image_vars.h"

namespace {

int g_foodOpened = 0, g_escortOpened = 0;
void CountFood(OriginalControlEvent* e) { g_foodOpened += e->code == kUiEventActivated; }
void CountEscort(OriginalControlEvent* e) { g_escortOpened += e->code == kUiEventActivated; }

class Encounters : public ShipWorld {
 protected:
  void SetUp() override {
    ShipWorld::SetUp();
    In(kSimSailing);
    g_presentationFlags = 0;
    g_pendingViewCallback = nullptr;
    ResetOriginalMovieRequests(1);
    flagship = Ship(1, kAllegiancePlayer);
    flagship->encounterOffer = kSignalNone;
    InitializeCriticalSection(OriginalUiCriticalSection());
    g_foodOpened = g_escortOpened = 0;
    g_foodPopupRoot = Popup(CountFood);
    g_escortPopupRoot = Popup(CountEscort);
  }
  void TearDown() override {
    DestroyAllOriginalControlRoots();
    g_foodPopupRoot = g_escortPopupRoot = nullptr;
    ResetOriginalMovieRequests(1);
    g_presentationFlags = 0;
    g_pendingViewCallback = nullptr;
    ShipWorld::TearDown();
  }
  static OriginalUiRoot* Popup(OriginalControlHandler handler) {
    OriginalUiRootDescriptor d{};
    d.right = 99, d.bottom = 99, d.contentWidth = 100, d.contentHeight = 100;
    d.handler = handler;
    return CreateOriginalUiRoot(&d, nullptr);
  }
  // A fleet of another nation, its leader at the distance, seen but not yet
  // measured in any band.
  static OriginalShip* Fleet(int members, uint32_t distance, uint8_t role = 0, uint8_t standing = 3) {
    std::vector<OriginalShip*> ships = FleetOf(1, members);
    OriginalShip* leader = ships[0];
    leader->header.allegiance = 0;
    leader->playerDistance = leader->previousPlayerDistance = distance;
    leader->fleetRole = role;
    leader->townStanding = standing;
    leader->encounterOffer = kSignalNone;
    return leader;
  }
  static void Drive(OriginalShip* leader) {
    OnCadence(leader);
    UpdateOriginalShipEncounterPresentation(leader);
  }
  static std::set<std::string> Cues() {
    std::set<std::string> paths;
    for (const OriginalMovieRequest& r : g_movieRequests)
      if ((r.slotFlags & kMovieRequestInUse) != 0) paths.insert(reinterpret_cast<const char*>(r.path));
    return paths;
  }
  OriginalShip* flagship = nullptr;
};

TEST_F(Encounters, TheCuesFollowTheFleetSizeAndTheBandItIsFirstMeasuredIn) {
  struct Case {
    int members;
    uint32_t distance;
    const char* sizeCue;
    bool typeCue, nationCue;
  } cases[] = {
      {1, 300000, "gfx/ad/cnk/cn1ship.smk", true, false},
      {3, 400000, "gfx/ad/cnk/cn3ships.smk", false, true},
      {4, 600000, "gfx/ad/cnk/cnsmfleet.smk", false, false},
      {7, 600000, "gfx/ad/cnk/cnlgfleet.smk", false, false},
      {8, 600000, "gfx/ad/cnk/cnhgfleet.smk", false, false},
  };
  for (const Case& c : cases) {
    ResetOriginalMovieRequests(1);
    OriginalShip* leader = Fleet(c.members, c.distance);
    leader->townStanding = 3;
    Drive(leader);
    std::set<std::string> cues = Cues();
    EXPECT_TRUE(cues.count("gfx/ad/cnk/cnahoy1.smk") + cues.count("gfx/ad/cnk/cnseen.smk") == 1) << c.members;
    EXPECT_EQ(cues.count(c.sizeCue), 1u) << c.members;
    EXPECT_EQ(cues.count("gfx/ad/cnk/cntraders.smk"), c.typeCue ? 1u : 0u) << c.distance;
    EXPECT_EQ(cues.count("gfx/ad/cnk/cneng.smk"), c.nationCue ? 1u : 0u) << c.distance;
    EXPECT_EQ((leader->encounterFlags & kEncounterNationCue) != 0, c.nationCue) << c.distance;
    // A fleet first measured inside 327,680 keeps the standing it had;
    // farther out its relation is weighed.
    if (c.distance < 327680) {
      EXPECT_EQ(leader->townStanding, 3) << c.distance;
    }
  }
}

TEST_F(Encounters, NoCueIsQueuedOutsideTheSailingViewOrWithAdviserMoviesOff) {
  In(kSimBattle);
  Drive(Fleet(2, 300000));
  In(kSimSailing);
  g_presentationFlags = kPresentationNoAdviserMovies;
  Drive(Fleet(4, 300000));
  EXPECT_TRUE(Cues().empty());
}

TEST_F(Encounters, AFleetLostBeyondRangeKeepsOnlyTheMaskedBitsAndAStruckOneSailsHome) {
  struct Case {
    bool struck;
    uint8_t townNation, allegiance;
  } cases[] = {{false, 2, 0}, {true, 2, 2}, {true, 6, kAllegianceReleased}};
  for (const Case& c : cases) {
    OriginalShip* leader = Fleet(2, 1300000);
    g_townRecords[9].nation = c.townNation;
    leader->homeTown = 9;
    uint32_t before = kEncounterSpotted | kEncounterRecognised | kEncounterNationCue | kEncounterSizeCue |
                      kEncounterTypeCue | kEncounterGroupsFormed | kEncounterOfferAnswered | kEncounterPrizeTaken;
    leader->encounterFlags = before;
    if (c.struck) leader->header.flags |= kShipStruck;
    Drive(leader);
    EXPECT_EQ(leader->encounterFlags,
              kEncounterSpotted | kEncounterOfferAnswered | kEncounterPrizeTaken | kEncounterContactLost);
    EXPECT_EQ(leader->header.flags & kShipStruck, 0u);
    EXPECT_EQ(leader->header.allegiance, c.allegiance);
    // Back within range it is seen again, its state kept meanwhile.
    leader->encounterState = 4;
    leader->playerDistance = 800000;
    Drive(leader);
    EXPECT_EQ(leader->encounterFlags & kEncounterContactLost, 0u);
  }
}

TEST_F(Encounters, SurrenderChanceFromFameAndInfamyByRole) {
  struct Case {
    uint32_t expected, fame, infamy;
    uint8_t role;
  } cases[] = {{90, 10000, 100, 0}, {40, 10000, 100, 1}, {5, 10000, 100, 4}, {95, 1000000, 0, 0},
               {0, 100, 200, 0},    {0, 400, 0, 0}};
  for (const Case& c : cases)
    EXPECT_EQ(c.expected, OriginalEncounterSurrenderChance(c.fame, c.infamy, c.role)) << c.fame << " " << int{c.role};
}

TEST_F(Encounters, UnderNoQuarterASuccessfulRollStrikesTheFleetAndStopsTheDriver) {
  og_alias_g_playerScoreTotal = 1000000;
  og_alias_g_visitScore = 0;
  flagship->encounterOffer = kSignalNoQuarter;
  OriginalSrand(7);
  OriginalShip* leader = Fleet(2, 400000, 0, 5);
  leader->encounterFlags = kEncounterSpotted | kEncounterNationCue | kEncounterSizeCue | kEncounterGroupsFormed;
  leader->encounterState = 3;
  Drive(leader);
  EXPECT_NE(leader->encounterFlags & kEncounterSurrenderRolled, 0u);
  EXPECT_EQ(leader->flag40Count, 2);
  // Standing 5 would have made it offer (state 1): the driver stopped.
  EXPECT_EQ(leader->encounterState, 3);
  EXPECT_NE(leader->encounterOffer, kSignalDefy);

  // Without fame above infamy there is no roll: the fleet defies.
  og_alias_g_playerScoreTotal = 50;
  OriginalShip* other = Fleet(1, 400000, 0, 3);
  other->encounterFlags = kEncounterSpotted | kEncounterNationCue | kEncounterSizeCue | kEncounterGroupsFormed;
  other->encounterState = 2;
  Drive(other);
  EXPECT_EQ(other->flag40Count, 0);
  EXPECT_EQ(other->encounterOffer, kSignalDefy);
}

TEST_F(Encounters, TheRoleSteppersMoveStateAndSignalByRelation) {
  enum Stepper { kPeace, kWarship, kHunter };
  struct Case {
    Stepper stepper;
    uint8_t code;
    uint32_t flags;
    uint8_t state, offer;
  } cases[] = {
      {kPeace, 2, 0, 0, 77},
      {kPeace, 3, 0, 0, 77},
      {kPeace, 4, 0, 13, 77},
      {kPeace, 4, kEncounterOfferAnswered, 0, 77},
      {kPeace, 5, 0, 1, 77},
      {kPeace, 5, kEncounterOfferAnswered, 0, 77},
      {kPeace, 9, 0, 3, 77},
      {kWarship, 1, 0, 6, kSignalDefy},
      {kWarship, 3, 0, 0, kSignalNone},
      {kWarship, 4, 0, 13, 77},
      {kWarship, 4, kEncounterOfferAnswered, 0, kSignalNone},
      {kWarship, 5, kEncounterHitByPlayer, 6, kSignalDefy},
      {kHunter, 0, 0, 6, kSignalDefy},
      {kHunter, 2, 0, 0, 77},
      {kHunter, 4, 0, 13, 77},
      {kHunter, 5, 0, 0, 77},
      {kHunter, 5, kEncounterRecognised, 6, kSignalDefy},
  };
  for (const Case& c : cases) {
    OriginalShip* leader = Fleet(1, 100000, 0, c.code);
    leader->encounterFlags = c.flags;
    leader->encounterState = 3;
    leader->encounterOffer = 77;
    if (c.stepper == kPeace) StepOriginalShipEncounterPresentationState(leader);
    if (c.stepper == kWarship) UpdateOriginalShipGunSmokeCueState(leader);
    if (c.stepper == kHunter) UpdateOriginalShipGunFireSmokeState(leader);
    EXPECT_EQ(leader->encounterState, c.state) << c.stepper << " code " << int{c.code};
    EXPECT_EQ(leader->encounterOffer, c.offer) << c.stepper << " code " << int{c.code};
  }
  // A provoked warship opens its guns with a cue.
  EXPECT_EQ(Cues().count("gfx/ad/cm/mopengun.smk"), 1u);
}

TEST_F(Encounters, AnUnknownRoleIsReportedOnceAndAttacks) {
  LogCapture log("encounter_test.log");
  OriginalShip* leader = Fleet(1, 700000, 3);
  for (int i = 0; i < 3; ++i) Drive(leader);
  EXPECT_EQ(log.Lines("Arrr, you stupid bastard.  I'm not a recognised fleet type, gonna kick ya ass....").size(),
            1u);
  EXPECT_EQ(leader->encounterState, 6);
  EXPECT_EQ(leader->encounterOffer, kSignalDefy);
}

TEST_F(Encounters, EnteringAnOfferStateChoosesOnlyInStateOne) {
  OriginalShip* leader = Fleet(1, 100000);
  leader->encounterState = 13;
  leader->encounterOffer = kSignalRequestFood;
  EnterOriginalShipEncounterStates1_13(leader);
  EXPECT_EQ(leader->encounterOffer, kSignalRequestFood);

  // Without food and bound past the towns, every draw ends in information;
  // bound for a town, food is never offered without three tons.
  leader->encounterState = 1;
  leader->cargoAmounts[0] = 2.9f;
  std::set<int> farOffers, nearOffers;
  for (uint32_t seed = 0; seed < 64; ++seed) {
    OriginalSrand(seed);
    leader->destinationTown = 80;
    EnterOriginalShipEncounterStates1_13(leader);
    farOffers.insert(leader->encounterOffer);
    leader->destinationTown = 12;
    EnterOriginalShipEncounterStates1_13(leader);
    nearOffers.insert(leader->encounterOffer);
  }
  EXPECT_EQ(farOffers, (std::set<int>{kSignalExchangeInformation}));
  EXPECT_EQ(nearOffers, (std::set<int>{kSignalExchangeInformation, kSignalRequestEscort}));
}

TEST_F(Encounters, ThePlayersRequestIsAnsweredAndItsPopupOpensOnceNear) {
  struct Case {
    uint8_t playerSignal, leaderOffer, state;
    int food, escort;
  } cases[] = {
      {kSignalRequestFood, kSignalNone, 13, 1, 0},
      {kSignalRequestEscort, kSignalNone, 1, 0, 1},
      {kSignalOfferAlliance, kSignalNone, 1, 0, 0},
      {kSignalOfferAlliance, kSignalNone, 13, 0, 0},
      // The player answers the fleet's own offer.
      {kSignalAcceptTruce, kSignalRequestEscort, 1, 0, 1},
  };
  for (const Case& c : cases) {
    g_foodOpened = g_escortOpened = 0;
    OriginalShip* leader = Fleet(1, 40000);
    flagship->encounterOffer = c.playerSignal;
    flagship->panelPartner = nullptr;
    leader->encounterState = c.state;
    leader->encounterOffer = c.leaderOffer;
    TickOriginalShipEncounterStates1_13(leader);
    EXPECT_EQ(g_foodOpened, c.food) << int{c.playerSignal};
    EXPECT_EQ(g_escortOpened, c.escort) << int{c.playerSignal};
    EXPECT_EQ(flagship->panelPartner, leader) << int{c.playerSignal};
    if (c.playerSignal > kSignalAcceptTruce) {
      EXPECT_EQ(leader->encounterOffer, kSignalAcceptTruce);
      EXPECT_NE(CurrentShipNode(leader), nullptr);
      ASSERT_NE(CurrentShipNode(flagship), nullptr);
      EXPECT_EQ(static_cast<int32_t>(CurrentShipNode(flagship)->value), kShipKindPopupOrder);
    }
    // Once answered, the offer is never made again this encounter.
    leader->encounterFlags |= kEncounterOfferAnswered;
    TickOriginalShipEncounterStates1_13(leader);
    EXPECT_EQ(g_foodOpened + g_escortOpened, c.food + c.escort) << int{c.playerSignal};
  }
}

TEST_F(Encounters, WhenThePlayersFleetHasStruckTheNearestLeaderEndsTheGame) {
  OriginalShip* second = Ship(1, kAllegiancePlayer);
  AttachOriginalShipToFleet(second, flagship);
  flagship->header.flags |= kShipStruck;
  second->header.flags |= kShipStruck;
  OriginalShip* near = Fleet(1, 30000);
  near->header.x = 30000;
  near->homeTown = 17;
  OriginalShip* far = Fleet(1, 90000);
  far->header.x = 90000;
  for (OriginalShip* leader : {near, far})
    leader->encounterFlags = kEncounterSpotted | kEncounterNationCue | kEncounterSizeCue | kEncounterGroupsFormed;
  Drive(far);
  EXPECT_NE(far->encounterState, kEncounterStateCapture);
  Drive(near);
  EXPECT_EQ(near->encounterState, kEncounterStateCapture);
  EXPECT_EQ(g_endgameOutcomeCode, 1);
  EXPECT_TRUE(OriginalViewIsPending(kViewEndgame));
  EXPECT_EQ(og_alias_g_currentTownIndex, 17);
  EXPECT_NE(g_presentationFlags & kPresentationNoAdviserMovies, 0u);
  EXPECT_NE(g_presentationFlags & kPresentationFadedOut, 0u);
  EXPECT_EQ(flagship->header.flags & kShipStruck, 0u);
  EXPECT_EQ(second->header.flags & kShipStruck, 0u);
}

}  // namespace
