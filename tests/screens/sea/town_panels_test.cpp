// The map's town panels over the real load: the card of an undiscovered
// town and of a discovered one showing only the values it has, the label
// of a treasure, and the town list of populated towns only, whose rows stay
// single however often it opens, and whose pick highlights the marker.
#include "screens/sea/town_panels.h"

#include "entity/entity.h"
#include "map_fixture.h"
#include "screens/sea/front_port_strings.h"
#include "world/buried_treasure.h"

namespace {

constexpr int32_t kNoControl = -1000;
constexpr uint32_t kSentinel = 0x1234;

class TownPanels : public MapTest {
 protected:
  void SetUp() override {
    MapTest::SetUp();
    BuildOriginalFrontPortStringTable();
    Load();
  }
  static void SendTo(OriginalUiRoot* root, uint32_t code, int32_t id = kNoControl) {
    OriginalControlEvent event{};
    event.code = code;
    event.root = root;
    event.control = id == kNoControl ? nullptr : FindOriginalRootControl(root, id);
    root->handler(&event);
  }
  static uint32_t Frame(uint32_t entry, uint32_t frame) { return OriginalPayloadOf(OriginalMapSpriteFrame(entry, frame)); }
  static OriginalControlNode* Card(int32_t id) { return FindOriginalRootControl(g_townInfoRoot, id); }
  static std::vector<int32_t> Rows() {
    std::vector<int32_t> ids;
    OriginalControlNode* client = FindOriginalControl(g_findTownRoot->firstNode, g_findTownRoot->nodeCount, -19, 0);
    OriginalControlNode* row = client->firstChild;
    for (int32_t i = 0; i < client->childCount && row != nullptr; ++i, row = row->next)
      if (row->flags == kFindTownRowFlags) ids.push_back(row->id);
    return ids;
  }
};

TEST_F(TownPanels, AnUndiscoveredTownShowsItsNameAndNationButNothingElse) {
  OriginalTownRecord& t = g_townRecords[kPortRoyal];
  t.townFlags = 0, t.knownNation = 2;
  strcpy(t.knownGovernorName, "Old news");
  g_mapSelectedTown = static_cast<int16_t>(kPortRoyal);
  ActivateOriginalControlRoot(g_townInfoRoot, kPlaceOnPointer);
  EXPECT_STREQ(Card(kControlIdTitle)->caption, g_townNames[kPortRoyal]);
  EXPECT_EQ(Card(101)->visualPayloads[0], Frame(29, 2));
  EXPECT_STREQ(Card(100)->caption, "");
  for (int32_t id = 102; id <= 107; ++id) {
    EXPECT_EQ(Card(id)->visualKinds[0], kVisualSpriteFrame) << id;
    for (int s = 0; s < 3; ++s) EXPECT_EQ(Card(id)->visualPayloads[s], Frame(21, 1)) << id;
    EXPECT_EQ(Card(id)->visualPayloads[3], 0u);
  }
}

TEST_F(TownPanels, ADiscoveredTownShowsOnlyTheValuesItHas) {
  OriginalTownRecord& t = g_townRecords[kPortRoyal];
  t.townFlags = 1, t.knownNation = 7;  // none: shown as 6
  t.knownExport = 4, t.knownImport = 0xff, t.knownSizeTier = 1, t.knownGoldTier = 2;
  t.knownGarrisonLevel = 0, t.knownStatusTier = 0xff;
  strcpy(t.knownGovernorName, "Fever in the harbour");
  for (int32_t id = 102; id <= 107; ++id) Card(id)->visualPayloads[0] = kSentinel;
  g_mapSelectedTown = static_cast<int16_t>(kPortRoyal);
  ActivateOriginalControlRoot(g_townInfoRoot, kPlaceOnPointer);
  EXPECT_STREQ(Card(100)->caption, "Fever in the harbour");
  EXPECT_EQ(Card(101)->visualPayloads[0], Frame(29, 6));
  struct Row {
    int32_t id;
    uint32_t payload;
  } rows[] = {
      {106, Frame(6, 4)},  // the export
      {107, kSentinel},    // no import
      {105, Frame(10, 1)},
      {103, Frame(8, 0)},  // the richest tier: the wealth filter's first choice
      {104, kSentinel},    // no garrison
      {102, kSentinel},    // no attitude
  };
  for (const Row& r : rows) EXPECT_EQ(Card(r.id)->visualPayloads[0], r.payload) << r.id;
}

TEST_F(TownPanels, TheCardsTooltipsNameTheirValues) {
  struct Tip {
    int32_t id;
    const char* text;
  } tips[] = {{101, "Nationality"}, {102, "Attitude"}, {104, "Garrison"}, {107, "Major Import"}};
  for (const Tip& tip : tips) {
    g_tooltipTextBuffer[0] = 0;
    SendTo(g_townInfoRoot, kUiEventEnter, tip.id);
    EXPECT_STREQ(g_tooltipTextBuffer, tip.text) << tip.id;
  }
}

TEST_F(TownPanels, ATreasureLabelSumsItsPesosAndJewels) {
  auto* record = static_cast<OriginalBuriedTreasureRecord*>(OriginalMalloc(sizeof(OriginalBuriedTreasureRecord)));
  ASSERT_NE(record, nullptr);
  memset(record, 0, sizeof *record);
  record->site = 3, record->gold = 300, record->goldTaken = 200;
  OriginalSceneryEntity* marker = CreateOriginalMapMarker(3 + kTreasureMarkerBase, kMarkerTreasure, 0, 0, nullptr);
  ASSERT_NE(marker, nullptr);
  marker->markerTreasure = EntityLink(record);
  g_hoveredEntity = &marker->header;
  g_hoveredTownIndex = marker->markerIndex;
  ActivateOriginalControlRoot(g_townNameRoot, kPlaceBelowPointer);
  EXPECT_STREQ(FindOriginalRootControl(g_townNameRoot, 2)->caption, "Pesos: 500, Jewels: 0");
  EXPECT_EQ(FindOriginalRootControl(g_townNameRoot, 1)->visualPayloads[0], Frame(33, 1));
  OriginalFree(record);
}

TEST_F(TownPanels, TheTownListHoldsPopulatedTownsOnceAndAPickHighlightsTheMarker) {
  for (uint32_t town = 0; town < kTownCount; ++town) g_townRecords[town].population = 0;
  for (uint32_t town : {3u, 17u, kPortRoyal, 82u}) g_townRecords[town].population = 500;
  for (int opening = 0; opening < 3; ++opening) {
    ActivateOriginalControlRoot(g_findTownRoot, kPlaceCentred);
    EXPECT_EQ(Rows(), (std::vector<int32_t>{3, 17, static_cast<int32_t>(kPortRoyal)})) << opening;
  }
  EXPECT_EQ(g_mapSelectedIndex, -1);
  OriginalControlNode* client = FindOriginalControl(g_findTownRoot->firstNode, g_findTownRoot->nodeCount, -19, 0);
  OriginalControlNode* row = client->firstChild;
  auto chosen = static_cast<int32_t>(kPortRoyal);
  while (row != nullptr && row->id != chosen) row = row->next;
  ASSERT_NE(row, nullptr);
  EXPECT_STREQ(row->caption, g_townNames[kPortRoyal]);
  EXPECT_EQ(row->top, 28) << "two rows' height below the first";
  EXPECT_EQ(row->visualPayloads[2], Frame(32, 1));
  OriginalControlEvent pick{kUiEventPressed, g_findTownRoot, row, 0, 0, 0, 0, 0};
  g_findTownRoot->handler(&pick);
  EXPECT_EQ(g_mapSelectedIndex, chosen);
  EXPECT_EQ(g_findTownSelectedRow, row);
  EXPECT_EQ(g_findTownRoot->flags & kRootOpen, 0u);
  UpdateOriginalCaribbeanMarkerFrames();
  OriginalSceneryEntity* marker = Marker(chosen);
  ASSERT_NE(marker, nullptr);
  EXPECT_EQ(marker->header.animation.stepNode, OriginalMapSpriteFrame(22, 2));
  ActivateOriginalControlRoot(g_findTownRoot, kPlaceCentred);
  EXPECT_EQ(g_findTownSelectedRow, nullptr) << "the chosen row went with the old rows";
  EXPECT_EQ(g_mapSelectedIndex, -1);
}

// The demo's five towns, or more, fill the list from under its title bar
// at the first opening: the toolkit scrolls a list shorter than its window
// back, hanging it below the title by the difference, and a narrower one
// across.
TEST_F(TownPanels, TheTownListsRowsStartUnderItsTitleBar) {
  for (uint32_t towns : {5u, 7u}) {
    for (uint32_t town = 0; town < kTownCount; ++town) g_townRecords[town].population = town < towns ? 500 : 0;
    ActivateOriginalControlRoot(g_findTownRoot, kPlaceCentred);
    EXPECT_EQ(g_findTownRoot->scrollTop, 0) << towns;
    EXPECT_EQ(g_findTownRoot->scrollLeft, 0) << towns;
    CloseOriginalControlRoot(g_findTownRoot);
  }
}

}  // namespace
