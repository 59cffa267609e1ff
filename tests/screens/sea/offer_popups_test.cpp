// The food and escort popups over a flagship, a partner fleet and the two
// popup windows: the offers written, the food, gold and fleet moved on the
// answer, and both signals down afterwards.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "gfx/control_destroy.h"
#include "gfx/image_vars.h"
#include "gfx/presentation_flags.h"
#include "gfx/ui_root.h"
#include "gfx/ui_root_window.h"
#include "os/critical_section.h"
#include "runtime/random.h"
#include "screens/sea/image_vars.h"
#include "screens/sea/offer_popup.h"
#include "screens/sea/sea_registered.h"
#include "shell/image_vars.h"
#include "ships/encounter_machine.h"
#include "ships/fleet.h"
#include "ships/ship.h"
#include "world/image_vars.h"
#include "world/tuning_block.h"
#include "world/world_fixture.h"

namespace {

class OfferPopups : public TownWorld {
 protected:
  void SetUp() override {
    TownWorld::SetUp();
    RegisterSeaForTest();
    InitializeOriginalGameplayTuningDefaults();
    InitializeCriticalSection(OriginalUiCriticalSection());
    g_pendingViewCallback = nullptr;
    g_presentationFlags = 0;
    g_activeSimState = kSimSailing;
    g_foodPricePerUnit = 10.5f;
    flagship = Fleet(kAllegiancePlayer, {0, 0});
    partner = Fleet(1, {0, 0});
    flagship->panelPartner = partner;
    partner->encounterOffer = kSignalAcceptTruce;
    food = Window(HandleOriginalSailingFoodPopup, {1, 2, 3});
    escort = Window(HandleOriginalSailingEscortPopup, {1, 2, 3});
    savedScreen = g_currentUiRoot;
    g_currentUiRoot = Window(nullptr, {22, 23, 24, 25, 40, 41, 42, 43});
  }
  void TearDown() override {
    DestroyAllOriginalControlRoots();
    g_currentUiRoot = savedScreen;
    g_pendingViewCallback = nullptr;
    g_presentationFlags = 0;
    g_activeSimState = 0;
    ForgetSeaForTest();
    TownWorld::TearDown();
  }
  static OriginalUiRoot* Window(OriginalControlHandler handler, std::vector<int32_t> ids) {
    std::vector<OriginalControlNode> children(ids.size());
    for (size_t i = 0; i < ids.size(); ++i) children[i].id = ids[i], children[i].right = children[i].bottom = 9;
    OriginalUiRootDescriptor d{};
    d.right = 199, d.bottom = 149, d.contentWidth = 200, d.contentHeight = 150;
    d.handler = handler;
    d.templateChildCount = static_cast<int32_t>(children.size());
    d.templateChildren = children.data();
    return CreateOriginalUiRoot(&d, nullptr);
  }
  // A fleet of the allegiance whose ships hold the food given, in fleet order.
  static OriginalShip* Fleet(uint8_t allegiance, std::vector<float> tons) {
    OriginalShip* leader = nullptr;
    for (float t : tons) {
      OriginalShip* ship = CreateOriginalShip(1, allegiance);
      EXPECT_NE(ship, nullptr);
      ship->cargoAmounts[0] = t;
      ship->shipGold = 0;
      if (leader == nullptr)
        leader = ship;
      else
        AttachOriginalShipToFleet(ship, leader);
    }
    return leader;
  }
  static void SetFood(OriginalShip* leader, std::vector<float> tons) {
    size_t i = 0;
    ForEachOriginalShipOfFleet(leader, [&](OriginalShip* s) { s->cargoAmounts[0] = i < tons.size() ? tons[i++] : 0; });
  }
  static std::vector<float> FoodOf(OriginalShip* leader) {
    std::vector<float> out;
    ForEachOriginalShipOfFleet(leader, [&](OriginalShip* s) { out.push_back(s->cargoAmounts[0]); });
    return out;
  }
  static void SetGold(OriginalShip* leader, std::vector<uint32_t> gold) {
    size_t i = 0;
    ForEachOriginalShipOfFleet(leader, [&](OriginalShip* s) { s->shipGold = i < gold.size() ? gold[i++] : 0; });
  }
  static std::vector<uint32_t> GoldOf(OriginalShip* leader) {
    std::vector<uint32_t> out;
    ForEachOriginalShipOfFleet(leader, [&](OriginalShip* s) { out.push_back(s->shipGold); });
    return out;
  }
  static void Press(OriginalUiRoot* root, int32_t id) {
    OriginalControlEvent event{};
    event.code = kUiEventPressed;
    event.root = root;
    event.control = FindOriginalRootControl(root, id);
    root->handler(&event);
  }
  static bool Hidden(OriginalUiRoot* root, int32_t id) {
    return (FindOriginalRootControl(root, id)->flags & kControlHidden) != 0;
  }
  static std::string Text() { return g_popupTextBuffer; }
  // Both signals down, the exchange over and the signal buttons up.
  void ExpectClosed() {
    EXPECT_EQ(flagship->encounterOffer, kSignalNone);
    EXPECT_EQ(partner->encounterOffer, kSignalNone);
    EXPECT_NE(partner->encounterFlags & kEncounterOfferAnswered, 0u);
    EXPECT_EQ(flagship->panelPartner, nullptr);
    for (int32_t id : {23, 24, 25, 40, 41, 42, 43})
      EXPECT_EQ(FindOriginalRootControl(g_currentUiRoot, id)->flags & kControlPressed, 0u) << id;
    EXPECT_STREQ(FindOriginalRootControl(g_currentUiRoot, 22)->caption, "");
  }
  void PressSignals() {
    for (int32_t id : {23, 24, 25, 40, 41, 42, 43}) FindOriginalRootControl(g_currentUiRoot, id)->flags |= kControlPressed;
    std::strcpy(FindOriginalRootControl(g_currentUiRoot, 22)->caption, "Request Food");
  }

  OriginalShip* flagship = nullptr;
  OriginalShip* partner = nullptr;
  OriginalUiRoot* food = nullptr;
  OriginalUiRoot* escort = nullptr;
  OriginalUiRoot* savedScreen = nullptr;
};

TEST_F(OfferPopups, FoodIsCountedInWholeTonsShipByShip) {
  struct Case {
    uint32_t expected;
    std::vector<float> tons;
  } cases[] = {{0, {0.6f, 0.6f}}, {3, {1.5f, 2.5f}}, {3, {2.5f, 1.5f}}, {4, {4.0f}}, {3, {3.9f}}};
  for (const Case& c : cases) EXPECT_EQ(c.expected, CountOriginalFleetWholeFood(Fleet(1, c.tons))) << c.tons[0];
}

TEST_F(OfferPopups, TheFoodOfferByWhoAsksAndWhatTheSellerHolds) {
  struct Case {
    uint8_t playerSignal;
    std::vector<float> partnerTons, playerTons;
    float amount;
    const char* text;
  } cases[] = {
      {kSignalRequestFood, {0.6f, 0.6f}, {}, 0.0f,
       "You request food for your stricken crew.  The Captain would like to help you, but has little enough food on "
       "board for his own men."},
      {kSignalRequestFood, {3.0f}, {}, 1.0f,
       "You request food for your stricken crew.  The Captain, as an act of mercy will provide you with a single ton "
       "of food for the sum of 21 pesos."},
      {kSignalRequestFood, {4.0f}, {}, 3.0f,
       "You request food for your stricken crew.  The Captain, as an act of mercy will provide you with a three tons "
       "of food for the sum of 63 pesos."},
      {kSignalAcceptTruce, {}, {0.9f}, 0.0f,
       "The Captain requests food from you for his starving crew, but your own fleet has none on board."},
      {kSignalAcceptTruce, {}, {2.0f, 2.0f}, 3.0f,
       "The Captain of the starving ship makes a plea to your mercy to spare a single ton of food for his crew.  He "
       "offers to pay you 63 pesos."},
  };
  for (const Case& c : cases) {
    SetFood(partner, c.partnerTons);
    SetFood(flagship, c.playerTons);
    flagship->encounterOffer = c.playerSignal;
    ActivateOriginalControlRoot(food, kPlaceCentred);
    EXPECT_EQ(Text(), c.text);
    EXPECT_EQ(g_foodOfferAmount, c.amount);
    EXPECT_EQ(Hidden(food, 3), c.amount == 0.0f);
    EXPECT_EQ(g_activeSimState, kSimStopped);
  }
}

TEST_F(OfferPopups, BuyingFoodMovesItShipByShipAndPaysWhatTheFleetHolds) {
  struct Case {
    std::vector<uint32_t> gold, goldAfter;
  } cases[] = {{{40, 100}, {0, 77}}, {{40, 0}, {0, 0}}};
  for (const Case& c : cases) {
    partner = Fleet(1, {2.0f, 5.0f});
    flagship = Fleet(kAllegiancePlayer, {0.0f, 0.0f});
    SetOriginalPrimaryShip(flagship);
    flagship->panelPartner = partner;
    flagship->encounterOffer = kSignalRequestFood;
    SetGold(flagship, c.gold);
    PressSignals();
    ActivateOriginalControlRoot(food, kPlaceCentred);
    ASSERT_EQ(g_foodOfferAmount, 3.0f);
    Press(food, 2);
    EXPECT_EQ(FoodOf(partner), (std::vector<float>{0.0f, 4.0f}));
    EXPECT_EQ(flagship->cargoAmounts[0], 3.0f);
    EXPECT_EQ(partner->shipGold, 63u);
    // Kept: a fleet that cannot pay the whole price still gets its food.
    EXPECT_EQ(GoldOf(flagship), c.goldAfter);
    EXPECT_EQ(g_activeSimState, kSimSailing);
    ExpectClosed();
  }
}

TEST_F(OfferPopups, SellingFoodTakesWhatEachShipHoldsAndNeverDrivesItBelowZero) {
  struct Case {
    std::vector<float> tons, after;
  } cases[] = {{{3.0f, 4.0f}, {0.0f, 4.0f}}, {{0.5f, 4.0f}, {0.0f, 1.5f}}};
  for (const Case& c : cases) {
    SetFood(flagship, c.tons);
    partner->cargoAmounts[0] = 0;
    partner->encounterOffer = kSignalRequestFood;
    flagship->panelPartner = partner;
    flagship->shipGold = 0;
    flagship->encounterOffer = kSignalAcceptTruce;
    ActivateOriginalControlRoot(food, kPlaceCentred);
    ASSERT_EQ(g_foodOfferAmount, 3.0f);
    Press(food, 2);
    EXPECT_EQ(FoodOf(flagship), c.after);
    EXPECT_EQ(partner->cargoAmounts[0], 3.0f);
    EXPECT_EQ(flagship->shipGold, 63u);
  }
}

TEST_F(OfferPopups, AnEmptyFoodOfferOnlyClosesAndItsDeclineDoesNothing) {
  SetFood(flagship, {0.5f});
  flagship->encounterOffer = kSignalAcceptTruce;
  g_foodOfferAmount = 3.0f;  // left by an earlier offer
  ActivateOriginalControlRoot(food, kPlaceCentred);
  Press(food, 3);
  EXPECT_EQ(flagship->panelPartner, partner) << "the hidden decline does nothing";
  Press(food, 2);
  EXPECT_EQ(flagship->cargoAmounts[0], 0.5f);
  EXPECT_EQ(partner->cargoAmounts[0], 0.0f);
  EXPECT_EQ(flagship->shipGold, 0u);
  ExpectClosed();
}

TEST_F(OfferPopups, TheEscortFeeIsAlwaysAMultipleOfFiftyUpTo950) {
  partner->destinationTown = 12;
  flagship->encounterOffer = kSignalAcceptTruce;
  std::vector<int> seen(20, 0);
  for (uint32_t seed = 0; seed < 400; ++seed) {
    OriginalSrand(seed);
    ActivateOriginalControlRoot(escort, kPlaceCentred);
    ASSERT_EQ(g_escortAmount % 50, 0);
    ASSERT_GE(g_escortAmount, 50);
    ASSERT_LE(g_escortAmount, 950);
    ++seen[g_escortAmount / 50];
  }
  for (int step = 1; step <= 19; ++step) EXPECT_GT(seen[step], 0) << step * 50;
  EXPECT_EQ(g_escortRouteTownIndex, 12);
}

TEST_F(OfferPopups, AnAcceptedEscortPaysAndMakesTheVoyagePending) {
  partner->destinationTown = 12;
  flagship->encounterOffer = kSignalRequestEscort;
  SetGold(flagship, {300, 500});
  ActivateOriginalControlRoot(escort, kPlaceCentred);
  EXPECT_EQ(g_escortRouteTownIndex, -13);
  EXPECT_EQ(Text().rfind("The Captain answers your request, offering to see you safely into the port of Borburata .  ", 0),
            0u)
      << Text();
  g_escortAmount = 600;
  Press(escort, 2);
  EXPECT_EQ(GoldOf(flagship), (std::vector<uint32_t>{0, 200}));
  EXPECT_EQ(g_voyageSpawnTownIndex, 12);
  EXPECT_EQ(g_pendingViewCallback, InitializeOriginalVoyageView);
  EXPECT_NE(g_presentationFlags & kPresentationFadedOut, 0u);
  EXPECT_EQ(g_activeSimState, kSimStopped) << "the clock stays stopped for the voyage";
  ExpectClosed();

  // The fleet asked: the fee is the player's at once.
  flagship->panelPartner = partner;
  flagship->encounterOffer = kSignalAcceptTruce;
  SetGold(flagship, {0, 0});
  ActivateOriginalControlRoot(escort, kPlaceCentred);
  int32_t fee = g_escortAmount;
  Press(escort, 2);
  EXPECT_EQ(flagship->shipGold, static_cast<uint32_t>(fee));
  EXPECT_EQ(g_activeSimState, kSimSailing);
}

TEST_F(OfferPopups, AnEscortThePlayerCannotPayOrToNoPortStartsNoVoyage) {
  struct Case {
    uint8_t destination;
    int32_t goldBelowFee;
    const char* ending;
  } cases[] = {
      {12, 0, "pesos."},
      {12, 1, "we wishes you good fortune and departs without you."},
      {80, 0, "bound for no port you could be seen into, and departs without you."},
      {200, 0, "bound for no port you could be seen into, and departs without you."},
  };
  for (const Case& c : cases) {
    partner->destinationTown = c.destination;
    flagship->panelPartner = partner;
    flagship->encounterOffer = kSignalRequestEscort;
    g_pendingViewCallback = nullptr;
    OriginalSrand(3);
    int32_t fee = kEscortFeeStep * (OriginalRand() % kEscortFeeSteps + 1);
    OriginalSrand(3);
    flagship->shipGold = static_cast<uint32_t>(fee - c.goldBelowFee);
    ActivateOriginalControlRoot(escort, kPlaceCentred);
    std::string text = Text(), ending = c.ending;
    EXPECT_EQ(text.substr(text.size() - ending.size()), ending) << text;
    bool refused = c.goldBelowFee > 0 || c.destination >= 80;
    EXPECT_EQ(g_escortAmount, refused ? -1 : fee);
    if (!refused) continue;
    Press(escort, 2);
    EXPECT_EQ(g_pendingViewCallback, nullptr);
    EXPECT_EQ(flagship->shipGold, static_cast<uint32_t>(fee - c.goldBelowFee));
    EXPECT_EQ(g_activeSimState, kSimSailing);
    ExpectClosed();
  }
}

}  // namespace
