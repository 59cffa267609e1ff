// The log book's campaign panels over a small fleet: the fleet rows, their
// pictures and load gauges and the right press that raises the ship
// information window; the crew totals, provisions, shares and loyalty; the
// mission; the documents of the letters panel page by page; and the ship
// information window's outline list.
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "frontend/log_book.h"
#include "frontend/log_book_fixture.h"
#include "gfx/control_geometry.h"
#include "gfx/ui_root.h"
#include "runtime/arena.h"
#include "runtime/vector.h"
#include "save/image_vars.h"
#include "save/letter_history.h"
#include "screens/port/image_vars.h"
#include "ships/crew_share.h"
#include "ships/image_vars.h"
#include "ships/ship.h"
#include "world/image_vars.h"
#include "world/letters_of_marque.h"
#include "world/world_fixture.h"

namespace {

constexpr int32_t kFleetPanel = 1, kCrewPanel = 2, kMissionsPanel = 3, kLettersPanel = 4;

class CampaignPanels : public LogBookTest {
 protected:
  void SetUp() override {
    LogBookTest::SetUp();
    TownWorld::Reset();
    for (float& capacity : g_shipClassCapacity) capacity = 100.0f;
    og_alias_g_dockAvailableSailors = og_alias_g_dockAvailableGunners = 0;
    og_alias_g_dockAvailableMarines = og_alias_g_dockOfficerPoolCount = 0;
    og_alias_g_dockBattleRecord.gold = 0;
    ClearOriginalLetterHistory();
  }
  void TearDown() override {
    CloseOverlayPanel();
    ClearOriginalLetterHistory();
    while (auto* letter = EntityFromLink<OriginalGovernorLetterRecord>(og_alias_g_letterHistoryListHead)) {
      RemoveOriginalRecordFromGlobalList(letter);
      OriginalFree(letter);
    }
    ResetOriginalOverlayFleetVectors();
    TownWorld::Reset();
    LogBookTest::TearDown();
  }
  // A flagship of type 2 leading ships of the given types; all empty.
  static OriginalShip* Fleet(std::vector<uint8_t> followers = {}) {
    OriginalShip* flagship = CreateOriginalShip(2, kAllegiancePlayer);
    EXPECT_EQ(OriginalPrimaryShip(), flagship);
    for (uint8_t type : followers) AttachOriginalShipToFleet(CreateOriginalShip(type, kAllegiancePlayer), flagship);
    for (OriginalShip* ship = flagship; ship != nullptr;) {
      Empty(ship);
      ship = NextOriginalShip(ship, flagship);
    }
    return flagship;
  }
  static OriginalShip* NextOriginalShip(OriginalShip* ship, OriginalShip* flagship) {
    auto* next = static_cast<OriginalShip*>(ship->fleetNext);
    return next == flagship ? nullptr : next;
  }
  static void Empty(OriginalShip* ship) {
    ship->sailorCount = ship->gunnerCount = ship->marineCount = ship->officerCount = 0;
    ship->loadTotal = ship->shipGold = ship->shotUnits = 0;
    memset(ship->cargoAmounts, 0, sizeof ship->cargoAmounts);
  }
  static void Open(int32_t panel, int32_t argument = 0) {
    OpenOverlayPanel(panel, argument);
    ASSERT_TRUE(IsOpen(Panel(panel)));
  }
  static void RightPress(int32_t id) { Send(Panel(kFleetPanel), kUiEventRightPressed, id); }
  static bool Hidden(OriginalUiRoot* root, int32_t id) { return (Control(root, id)->flags & kControlHidden) != 0; }
  // The text a control shows: its buffer when it has one, else its caption.
  static std::string Shown(OriginalUiRoot* root, int32_t id) {
    OriginalControlNode* c = Control(root, id);
    if (c == nullptr) return "(none)";
    if ((c->flags & kControlTextBuffer) != 0 && c->value != 0) return OriginalPayloadTarget<const char>(c->value);
    return c->caption;
  }
};

// --- Fleet ---------------------------------------------------------------

TEST_F(CampaignPanels, AFlagshipCountingNoShipsLeavesEveryRowBlankAndOpensNothing) {
  OriginalShip* flagship = Fleet();
  flagship->fleetLeader = nullptr;  // the member count
  Open(kFleetPanel);
  EXPECT_EQ(QueryOriginalVectorElementCount(&og_vector_g_fleetRecordVectorBase), 0);
  EXPECT_EQ(QueryOriginalVectorElementCount(&og_vector_g_fleetEntityVectorBase), 0);
  for (int32_t row = 0; row < 13; ++row) {
    EXPECT_TRUE(Disabled(Panel(kFleetPanel), row)) << row;
    EXPECT_STREQ(Caption(Panel(kFleetPanel), 107 + 10 * row), " ");
    EXPECT_TRUE(Hidden(Panel(kFleetPanel), 108 + 10 * row) && Hidden(Panel(kFleetPanel), 110 + 10 * row)) << row;
  }
  RightPress(108);
  EXPECT_FALSE(IsOpen(Panel(kOverlayPanelShipInformation)));
}

TEST_F(CampaignPanels, EachShipHasARowWithItsNamePictureByConditionAndGauge) {
  OriginalShip* flagship = Fleet({4});
  OriginalShip* second = static_cast<OriginalShip*>(flagship->fleetNext);
  strcpy(flagship->shipName, "Brine Hawk");
  strcpy(second->shipName, "Gull");
  flagship->overallCondition = 129;
  second->overallCondition = 128;
  Open(kFleetPanel);
  OriginalUiRoot* fleet = Panel(kFleetPanel);
  EXPECT_EQ(OverlayFleetShip(0), flagship);
  EXPECT_EQ(OverlayFleetShip(1), second);
  EXPECT_EQ(OverlayFleetShip(2), nullptr);
  EXPECT_STREQ(Caption(fleet, 107), "Brine Hawk");
  EXPECT_STREQ(Caption(fleet, 117), "Gull");
  EXPECT_EQ(Control(fleet, 108)->visualPayloads[0], OverlayFramePayload(5, 2)) << "129: the sound picture";
  EXPECT_EQ(Control(fleet, 118)->visualPayloads[0], OverlayFramePayload(7, 4)) << "128: the damaged picture";
  EXPECT_EQ(Control(fleet, 110)->visualPayloads[3],
            static_cast<uint32_t>(reinterpret_cast<uintptr_t>(&DrawOriginalOverlayFleetLoadGauge)));
  for (int32_t row : {0, 1}) {
    EXPECT_FALSE(Disabled(fleet, row));
    EXPECT_EQ(Control(fleet, row)->flags & kControlTranslucent, 0u) << "drawn opaque";
  }
  for (int32_t row = 2; row < 13; ++row) EXPECT_TRUE(Disabled(fleet, row)) << row;
}

TEST_F(CampaignPanels, ARightPressOnAPictureOrGaugeRaisesTheShipWindowAndAStaleOneOpensNothing) {
  OriginalShip* flagship = Fleet({3});
  strcpy(static_cast<OriginalShip*>(flagship->fleetNext)->shipName, "Gull");
  Open(kFleetPanel);
  RightPress(117);  // a name takes no right press
  EXPECT_FALSE(IsOpen(Panel(kOverlayPanelShipInformation)));
  RightPress(120);
  EXPECT_EQ(g_selectedFleetShipIndex, 1u);
  ASSERT_TRUE(IsOpen(Panel(kOverlayPanelShipInformation)));
  EXPECT_EQ(g_selectedPanel, kFleetPanel);
  EXPECT_STREQ(Caption(Panel(kOverlayPanelShipInformation), kControlIdTitle), "Gull");
  CloseOriginalControlRoot(Panel(kOverlayPanelShipInformation));

  RightPress(158);  // row 5 is hidden; only a stale event reaches it
  EXPECT_EQ(g_selectedFleetShipIndex, 5u);
  EXPECT_FALSE(IsOpen(Panel(kOverlayPanelShipInformation)));
}

class FleetGauge : public CampaignPanels {
 protected:
  void SetUp() override {
    CampaignPanels::SetUp();
    g_backBufferSurface = Offscreen(800, 600);
    ASSERT_NE(g_backBufferSurface, nullptr);
  }
  void TearDown() override {
    g_backBufferSurface->table->Release(g_backBufferSurface);
    g_backBufferSurface = nullptr;
    CampaignPanels::TearDown();
  }
  // The rows of the gauge painted for the flagship's load.
  int PaintedRows(uint32_t load, float capacity) {
    g_shipClassCapacity[2] = capacity;
    OriginalPrimaryShip()->loadTotal = load;
    memset(g_backBufferSurface->pixels, 0, g_backBufferSurface->pitch * g_backBufferSurface->height);
    OriginalControlNode* gauge = Control(Panel(kFleetPanel), 110);
    RECT r{};
    ResolveOriginalControlRectangle(gauge, &r);
    DrawOriginalOverlayFleetLoadGauge(gauge, &r, &r);
    int rows = 0;
    for (int y = r.top; y <= r.bottom; ++y)
      rows += g_backBufferSurface->pixels[y * g_backBufferSurface->pitch + r.left + 8] != 0;
    return rows;
  }
};

TEST_F(FleetGauge, FillsFromTheBottomByLoadOverCapacity) {
  Fleet();
  Open(kFleetPanel);
  struct Case {
    int rows;
    uint32_t load;
    float capacity;
  } cases[] = {
      {0, 0, 100.0f},            // empty
      {10, 50 * 2048, 100.0f},   // half
      {20, 100 * 2048, 100.0f},  // full
      {20, 300 * 2048, 100.0f},  // overloaded: the whole gauge
      {20, 0, 0.0f},             // no capacity: the whole gauge
  };
  for (const Case& c : cases) EXPECT_EQ(PaintedRows(c.load, c.capacity), c.rows) << c.load << " of " << c.capacity;
}

// --- Crew ----------------------------------------------------------------

// Built by snprintf: "$" + std::to_string trips a false -Wrestrict in g++ 12.
std::string Dollars(uint32_t value) {
  char text[16];
  snprintf(text, sizeof text, "$%u", value);
  return text;
}

TEST_F(CampaignPanels, CrewCountsTheDocksMenAndRatesTheShareAndLoyalty) {
  OriginalShip* flagship = Fleet({1});
  auto* second = static_cast<OriginalShip*>(flagship->fleetNext);
  flagship->sailorCount = 40, flagship->gunnerCount = 12, flagship->marineCount = 6, flagship->officerCount = 2;
  second->sailorCount = 10;
  og_alias_g_dockAvailableSailors = 5, og_alias_g_dockOfficerPoolCount = 1;
  flagship->shipGold = 1000, second->shipGold = 500;
  og_alias_g_fleetMoraleLevel = 70;
  og_alias_g_loyaltyScore = 10;
  Open(kCrewPanel);
  OriginalUiRoot* crew = Panel(kCrewPanel);
  struct Row {
    int32_t id;
    const char* text;
  } rows[] = {{1, "2"},      {2, "76"},         {3, "55"},         {4, "6"},           {5, "12"},
              {6, "3"},      {7, "70 Percent"}, {8, "30 Percent"}, {16, "40 Percent"}, {100, "Total Ships"},
              {900, "Food"}, {1600, "Loyalty"}};
  for (const Row& r : rows) EXPECT_EQ(Shown(crew, r.id), r.text) << r.id;
  // Shares: 5 for the captain, 3 an officer, 1 a man, over the fleet's
  // gold and the last ship's value.
  uint32_t share = (1500 + og_alias_g_shipClassBaseValues[1]) / (5 + 3 * 2 + 58 + 10);
  EXPECT_EQ(g_plunderShareValue, share);
  EXPECT_EQ(Shown(crew, 13), Dollars(5 * share));
  EXPECT_EQ(Shown(crew, 15), Dollars(share));
}

TEST_F(CampaignPanels, LoyaltyReadsAsAPercentOfTwentyFive) {
  Fleet();
  for (auto [score, text] : {std::pair{0, "0 Percent"}, {25, "100 Percent"}, {40, "100 Percent"}, {24, "96 Percent"}}) {
    og_alias_g_loyaltyScore = score;
    Open(kCrewPanel);
    EXPECT_EQ(Shown(Panel(kCrewPanel), 16), text) << score;
    CloseOverlayPanel();
  }
}

TEST_F(CampaignPanels, AProvisionOfAWeekOrLessIsLowAndWithoutCrewAnyStockIsMid) {
  OriginalShip* flagship = Fleet();
  og_alias_g_freshWaterRationPerHead = 2;
  struct Case {
    uint32_t crew;
    float stock;
    const char* level;
  } cases[] = {
      {1024, 7.0f, "Low"},  // 7 x 2048 = 7 x 2 x 1024: exactly a week
      {1024, 7.9f, "Low"},  // the sum is truncated
      {1024, 8.0f, "Mid"}, {1024, 14.0f, "Mid"}, {1024, 15.0f, "High"}, {0, 1.0f, "Mid"}, {0, 0.0f, "Low"},
  };
  for (const Case& c : cases) {
    flagship->sailorCount = c.crew;
    flagship->cargoAmounts[5] = c.stock;  // Fruit
    Open(kCrewPanel);
    EXPECT_EQ(Shown(Panel(kCrewPanel), 10), c.level) << c.crew << " men, " << c.stock;
    CloseOverlayPanel();
  }
}

// --- Missions ------------------------------------------------------------

TEST_F(CampaignPanels, TheMissionShowsItsTownDateAndDescriptionWithItsOwnLineBreaks) {
  Fleet();
  Open(kMissionsPanel);
  EXPECT_EQ(Shown(Panel(kMissionsPanel), 1), "You have no mission.") << "the layout's caption stays";
  CloseOverlayPanel();

  char* description = static_cast<char*>(OriginalMalloc(32));
  strcpy(description, "Sink the\nsloop.");
  og_alias_g_missionEntity.active = 1;
  og_alias_g_missionEntity.briefText = EntityLink(description);
  og_alias_g_missionEntity.town = 2;
  og_alias_g_missionGrantedDate = 1650, og_alias_g_missionGrantedMonth = 2;
  og_alias_g_missionGrantedTime.day = 9;
  Open(kMissionsPanel);
  OriginalControlNode* text = Control(Panel(kMissionsPanel), 1);
  EXPECT_EQ(Shown(Panel(kMissionsPanel), 1), std::string(g_townNames[2]) + ":\nMarch 9, 1650\nSink the\nsloop.");
  EXPECT_NE(text->flags & kControlWrapText, 0u);
  og_alias_g_missionEntity.active = 0, og_alias_g_missionEntity.briefText = 0;
  OriginalFree(description);
}

// --- Letters -------------------------------------------------------------

class Letters : public CampaignPanels {
 protected:
  void SetUp() override {
    CampaignPanels::SetUp();
    Fleet();
    strcpy(og_alias_g_currentPlayerName, "Ann Brine");
    og_alias_g_pardonedNationMask = 0;
  }
  static void AddMarque(uint8_t nation, uint8_t enemy, uint8_t town) {
    auto* node = static_cast<OriginalGovernorLetterRecord*>(OriginalMalloc(sizeof(OriginalGovernorLetterRecord)));
    memset(node, 0, sizeof *node);
    node->values[kLetterIssuingNation] = nation, node->values[kLetterEnemyNation] = enemy;
    node->values[kLetterTown] = town;
    InsertOriginalRecordIntoGlobalList(node);
  }
  // The page's label, title and text as the panel shows them.
  struct Page {
    std::string label, title, text;
  };
  static Page Show(int32_t page) {
    OpenOverlayPanel(kLettersPanel, page);
    OriginalUiRoot* root = Panel(kLettersPanel);
    return {Shown(root, 5), Shown(root, 1), Shown(root, 2)};
  }
};

TEST_F(Letters, NoDocumentsKeepTheCaptionsAndTheButtonsStayOnPageZero) {
  Page page = Show(0);
  EXPECT_EQ(page.label, "-");
  EXPECT_EQ(page.title, "Letters");
  EXPECT_EQ(page.text, "You hold no documents.");
  Press(Panel(kLettersPanel), 4);
  EXPECT_EQ(g_selectedPanelArgument, 0);
  EXPECT_TRUE(IsOpen(Panel(kLettersPanel)));
}

TEST_F(Letters, OneDocumentIsPageOneOfOneAndBothButtonsStay) {
  og_alias_g_pardonedNationMask = 0xE0 | 0x04;  // bits 5 to 7 are no nations
  Page page = Show(0);
  EXPECT_EQ(page.label, "1 / 1");
  EXPECT_EQ(page.title, "Spain:\n\n");
  EXPECT_EQ(page.text,
            "Captain Ann Brine is to be hereby pardoned and released without penalty for any murders, robberies, acts "
            "of piracy and other crimes he may have committed.");
  for (int32_t button : {3, 4}) {
    Press(Panel(kLettersPanel), button);
    EXPECT_EQ(g_selectedPanelArgument, 0) << button;
  }
}

TEST_F(Letters, DocumentsArePagedInKindOrder) {
  AddMarque(1, 2, 4);
  og_alias_g_pardonedNationMask = 0x09;  // Holland, England
  g_townRecords[7].titleDeedsGranted = 1;
  g_townRecords[7].governorFavour = 0.5f;
  g_townRecords[9].governorFavour = 0.0f;                                            // no favour
  g_townRecords[80].titleDeedsGranted = 1, g_townRecords[81].governorFavour = 1.0f;  // not Caribbean towns
  AppendOriginalLetterHistory(3, 0, 12, 0);
  AppendOriginalLetterHistory(5, 0, 200, 2);  // a reply kind past the table
  const std::string seven = g_townNames[7], three = g_townNames[3], five = g_townNames[5];
  struct Case {
    int32_t page;
    std::string title, textStart;
  } cases[] = {
      {0, std::string("French ") + g_townNames[4],
       "Know ye that we have given permission for our servant Ann Brine to harass and annoy our enemies, chiefly the "
       "Spanish on the high seas"},
      {1, "England:\n\n", "Captain Ann Brine is to be hereby pardoned"},
      {2, "Holland:\n\n", "Captain Ann Brine"},
      {3, seven + ":\n\n",
       "This is to certify that the holder of this document, one Captain Ann Brine is the legal owner of an attractive "
       "renovated town house in the town known on this date as " +
           seven},
      {4, seven + ":\n\n", "The merchants of the port of " + seven + ", in recognition of services rendered"},
      {5, "Letters",
       "This certifies that Captain Ann Brine is an honored freeman, with all the attached privileges, "
       "of the town of " +
           three + "."},
      {6, "A LETTER OF INTRODUCTION", "the people of " + five},
  };
  for (const Case& c : cases) {
    Page page = Show(c.page);
    EXPECT_EQ(page.label, std::to_string(c.page + 1) + " / 7");
    EXPECT_EQ(page.title, c.title) << c.page;
    EXPECT_EQ(page.text.substr(0, c.textStart.size()), c.textStart) << c.page;
  }
  EXPECT_EQ(Show(4).text.back(), '.');
  Press(Panel(kLettersPanel), 4);
  EXPECT_EQ(g_selectedPanelArgument, 5);
  Press(Panel(kLettersPanel), 3);
  EXPECT_EQ(g_selectedPanelArgument, 4);
}

TEST_F(Letters, AnIntroductionNamesTheNationOfTheTownsGovernorThisYear) {
  g_currentDate.year = 1660;
  g_governorRecords[6 * 101 + 35].nation = 6;
  AppendOriginalLetterHistory(6, 0, 1, 1);
  AppendOriginalLetterHistory(250, 0, 1, 1);  // a town past the records
  EXPECT_EQ(Show(0).text, "Enemy Pirate's ports.");
  EXPECT_EQ(Show(1).text, " ports.");
  g_governorRecords[6 * 101 + 35].nation = 0;
}

// --- Ship information ----------------------------------------------------

class ShipInformation : public CampaignPanels {
 protected:
  // A unit of the two role bytes on the flagship's roster.
  static OriginalUnit* Aboard(const char* name, uint8_t role, uint8_t secondRole, bool captain = false) {
    auto* unit = reinterpret_cast<OriginalUnit*>(AllocateOriginalEntityByClass(4));
    EXPECT_NE(unit, nullptr);
    unit->unitType = role, unit->poseKind = secondRole;
    unit->header.allegiance = kAllegiancePlayer;
    strcpy(reinterpret_cast<char*>(unit->unitName), name);
    AttachOriginalUnitToShipRoster(OriginalPrimaryShip(), unit);
    if (captain) unit->header.flags |= kUnitCaptain;
    return unit;
  }
  static void OpenWindow() {
    Open(kFleetPanel);
    RightPress(108);
    ASSERT_TRUE(IsOpen(Panel(kOverlayPanelShipInformation)));
  }
  struct Heading {
    int32_t id;
    std::string caption;
    std::vector<std::string> rows;  // "label=value" or "label" for an empty value
  };
  static OriginalControlNode* Items() {
    OriginalControlNode* list = Control(Panel(kOverlayPanelShipInformation), 20000);
    return FindOriginalControl(list->firstChild, list->childCount, kControlIdScrollListClient, 0);
  }
  static std::vector<Heading> Outline() {
    std::vector<Heading> out;
    OriginalControlNode* items = Items();
    OriginalControlNode* heading = items->firstChild;
    for (int32_t h = 0; h < items->childCount; ++h, heading = heading->next) {
      Heading entry{heading->id, heading->caption, {}};
      OriginalControlNode* row = heading->firstChild;
      for (int32_t r = 0; r < heading->childCount; ++r, row = row->next) {
        std::string value = row->firstChild != nullptr ? row->firstChild->caption : "";
        entry.rows.push_back(value.empty() ? std::string(row->caption) : std::string(row->caption) + "=" + value);
      }
      out.push_back(entry);
    }
    return out;
  }
  static const Heading& Find(const std::vector<Heading>& outline, const std::string& caption) {
    for (const Heading& h : outline)
      if (h.caption == caption) return h;
    static Heading none{-1, "", {}};
    return none;
  }
};

TEST_F(ShipInformation, AnEmptyRosterShowsItsHeadingsWithoutRowsAndTheStoresWithZeros) {
  OriginalShip* ship = Fleet();
  ship->shotUnits = 3000;
  ship->cannonCount = 12, ship->shipGold = 250, ship->boatCount = 1;
  ship->cargoAmounts[1] = 7.9f;
  OpenWindow();
  std::vector<Heading> outline = Outline();
  std::vector<int32_t> ids;
  for (const Heading& h : outline) ids.push_back(h.id);
  EXPECT_EQ(ids, (std::vector<int32_t>{1, 2, 3, 4, 5, 6, 7, 9}));
  for (const char* empty : {"Officers", "Passengers", "Prisoners"}) EXPECT_TRUE(Find(outline, empty).rows.empty());
  const Heading& cargo = Find(outline, "Cargo");
  ASSERT_EQ(cargo.rows.size(), 14u);
  EXPECT_EQ(cargo.rows[0], "Food=0");
  EXPECT_EQ(cargo.rows[1], "Rum=7");
  EXPECT_EQ(cargo.rows[13], "Luxuries=0");
  EXPECT_EQ(Find(outline, "Weapons").rows,
            (std::vector<std::string>{"Cannons=12", "Muskets=0", "Pistols=0", "Grenades=0", "Ammunition=1.46"}));
  EXPECT_EQ(Find(outline, "Crew").rows, (std::vector<std::string>{"Marines=0", "Gunners=0", "Sailors=0"}));
  EXPECT_EQ(Find(outline, "Hoard").rows, (std::vector<std::string>{"Pesos=$250"}));
  EXPECT_EQ(Find(outline, "Row Boats").rows, (std::vector<std::string>{"Row Boats=1"}));
}

TEST_F(ShipInformation, RosterUnitsAreListedByRoleAndOnlyTheCaptainHasTheMark) {
  Fleet();
  // The roster is kept newest first.
  Aboard("Dee Prisoner", 3, 11);
  Aboard("Cy Second", 3, 16);  // role 16 in the second byte is no officer
  Aboard("Bo Guest", 2, 12);   // officer and passenger
  Aboard("Al Captain", 16, 0, true);
  OpenWindow();
  std::vector<Heading> outline = Outline();
  EXPECT_EQ(Find(outline, "Officers").rows, (std::vector<std::string>{"Al Captain", "Bo Guest"}));
  EXPECT_EQ(Find(outline, "Passengers").rows, (std::vector<std::string>{"Bo Guest"}));
  EXPECT_EQ(Find(outline, "Prisoners").rows, (std::vector<std::string>{"Dee Prisoner"}));
  OriginalControlNode* officers = FindOriginalControl(Items()->firstChild, Items()->childCount, 4, 0);
  ASSERT_NE(officers, nullptr);
  ASSERT_EQ(officers->childCount, 2);
  OriginalControlNode* captain = officers->firstChild;
  OriginalControlNode* guest = captain->next;
  ASSERT_TRUE(captain->firstChild != nullptr && guest->firstChild != nullptr);
  EXPECT_EQ(captain->id, 0);
  EXPECT_EQ(guest->id, 1) << "the unit's place in the roster";
  EXPECT_EQ(captain->firstChild->visualKinds[0], kVisualSpriteFrame);
  EXPECT_EQ(captain->firstChild->visualPayloads[0], OverlayFramePayload(9, 0));
  EXPECT_EQ(guest->firstChild->visualKinds[0], kVisualNone);
  EXPECT_EQ(guest->firstChild->left, -static_cast<int32_t>(kCaptainMarkSize)) << "an empty box at the right end";
}

TEST_F(ShipInformation, ADamagedRosterThatLoopsIsWalkedNoFurtherThanItsCounts) {
  Fleet();
  OriginalUnit* unit = Aboard("Al Loop", 16, 0);
  unit->rosterNext = EntityLink(unit);
  OpenWindow();
  EXPECT_EQ(Find(Outline(), "Officers").rows, (std::vector<std::string>{"Al Loop"}));
  unit->rosterNext = 0;
}

TEST_F(ShipInformation, TheCloseBoxClosesOnlyThisWindow) {
  Fleet();
  OpenWindow();
  OriginalControlEvent event{};
  event.code = kUiEventCloseBox;
  event.root = Panel(kOverlayPanelShipInformation);
  event.root->handler(&event);
  EXPECT_FALSE(IsOpen(Panel(kOverlayPanelShipInformation)));
  EXPECT_TRUE(IsOpen(Panel(kFleetPanel)));
  EXPECT_TRUE(LogBookOpen());
}

}  // namespace
