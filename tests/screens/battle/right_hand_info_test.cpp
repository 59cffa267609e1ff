// The right-hand information's rows over the battle layout's RightHandInfo
// tree: their heights in the long and short modes, the counters, badges
// and officers of a town battle, and what the clicks on them do.
#include "screens/battle/right_hand_info.h"

#include <cstring>
#include <vector>

#include "battle_update_fixture.h"
#include "save/image_vars.h"
#include "screens/battle/ship_orders.h"
#include "screens/sea/image_vars.h"

namespace {

class RightHandInfo : public BattleUpdateTest {
 protected:
  void SetUp() override {
    BattleUpdateTest::SetUp();
    layout_ = WriteQxtLayout(DemoBattleLayout());
    g_rightHandInfoRoot = Tree("RightHandInfo");
    ASSERT_NE(g_rightHandInfoRoot, nullptr);
    ActivateOriginalControlRoot(g_rightHandInfoRoot, kPlaceLayout);
    ClearLandParty();
  }
  void TearDown() override {
    ClearLandParty();
    ClearOriginalEntitySelection();
    g_battleTarget = nullptr;
    g_rightHandInfoRoot = nullptr;
    BattleUpdateTest::TearDown();
  }
  static void ClearLandParty() {
    memset(g_battleUnitCategoryCounts, 0, 7 * sizeof g_battleUnitCategoryCounts[0]);
    memset(g_landingGroupKinds, 255, 12);
    g_landPartyLastUnit = 0;
    g_landPartyUnitCount = 0;
  }
  static void Build(bool longMode) {
    if (longMode)
      g_presentationFlags |= kPresentationBattlePanelMode;
    else
      g_presentationFlags &= ~kPresentationBattlePanelMode;
    BuildOriginalBattleRightHandInfo();
  }
  static std::vector<OriginalControlNode*> Rows() {
    std::vector<OriginalControlNode*> rows;
    OriginalControlNode* client = FindOriginalRootClient(g_rightHandInfoRoot);
    OriginalControlNode* row = client != nullptr ? client->firstChild : nullptr;
    for (int32_t i = 0; client != nullptr && i < client->childCount && row != nullptr; ++i, row = row->next)
      rows.push_back(row);
    return rows;
  }
  static std::vector<int32_t> Ids() {
    std::vector<int32_t> ids;
    for (OriginalControlNode* row : Rows()) ids.push_back(row->id);
    return ids;
  }
  static OriginalControlNode* RowOf(int32_t id, uint32_t value = 0) {
    for (OriginalControlNode* row : Rows())
      if (row->id == id && (value == 0 || row->value == value)) return row;
    return nullptr;
  }
  static void Click(uint32_t code, OriginalControlNode* row) {
    OriginalControlEvent event{};
    event.code = code;
    event.root = g_rightHandInfoRoot;
    event.control = row;
    HandleOriginalBattleRightHandInfo(&event);
  }
  // Land party units, newest last; the oldest links to itself.
  static std::vector<OriginalUnit*> Officers(int count) {
    std::vector<OriginalUnit*> units;
    for (int i = 0; i < count; ++i) {
      OriginalUnit* u = Unit(16, kAllegiancePlayer, kSeaX, kSeaY + 100 * i);
      u->landPartyLink = EntityLink(units.empty() ? &u->header : &units.back()->header);
      units.push_back(u);
    }
    g_landPartyLastUnit = EntityLink(&units.back()->header);
    g_landPartyUnitCount = static_cast<uint16_t>(count);
    return units;
  }
};

TEST_F(RightHandInfo, ThreeShipsGive136PixelRowsInTheLongModeAnd26InTheShort) {
  Ship(2, kAllegiancePlayer, kSeaX + 2000, kSeaY, flagship_);
  Ship(4, kAllegiancePlayer, kSeaX + 4000, kSeaY, flagship_);
  struct Row {
    bool longMode;
    size_t rows;
    int32_t step;
  };
  for (const Row& mode : {Row{true, 6, 136}, Row{false, 3, 26}}) {
    SCOPED_TRACE(mode.longMode ? "long" : "short");
    Build(mode.longMode);
    std::vector<OriginalControlNode*> rows = Rows();
    ASSERT_EQ(rows.size(), mode.rows);
    size_t perShip = mode.rows / 3;
    for (size_t ship = 0; ship < 3; ++ship)
      EXPECT_EQ(rows[ship * perShip]->top, 2 + mode.step * static_cast<int32_t>(ship)) << ship;
    EXPECT_EQ(rows[0]->value, EntityLink(&flagship_->header)) << "the flagship comes first";
  }
}

TEST_F(RightHandInfo, CounterRowsStandWhileALandCountIsNonZeroAndPositiveInTheLongMode) {
  struct Row {
    int16_t count;
    bool longMode;
    bool counters;
  };
  const Row rows[] = {{0, true, false}, {0, false, false}, {-1, true, false},
                      {-1, false, true}, {2, true, true},  {2, false, true}};
  for (const Row& row : rows) {
    SCOPED_TRACE(testing::Message() << row.count << (row.longMode ? " long" : " short"));
    g_battleUnitCategoryCounts[3] = row.count;
    Build(row.longMode);
    EXPECT_EQ(RowOf(kInfoFirstCounter) != nullptr, row.counters);
    EXPECT_EQ(RowOf(kInfoLastCounter) != nullptr, row.counters);
    EXPECT_EQ(RowOf(kInfoLoot) != nullptr, row.counters);
  }
}

TEST_F(RightHandInfo, GroupBadgesStandOnlyForGroupsInReach) {
  g_battleUnitCategoryCounts[0] = 4;
  g_landingGroupKinds[0] = 3, g_landingGroupKinds[1] = 7;
  Build(true);
  std::vector<int32_t> badges;
  for (int32_t id : Ids())
    if (id >= kInfoFirstGroup && id <= kInfoLastGroup) badges.push_back(id);
  EXPECT_EQ(badges, (std::vector<int32_t>{kInfoFirstGroup + 3, kInfoFirstGroup + 7}));
  EXPECT_GT(RowOf(kInfoFirstGroup + 7)->top, RowOf(kInfoFirstGroup + 3)->top) << "groups 6-11 take a second line";
}

TEST_F(RightHandInfo, ADyingOfficerIsLeftOutOfTheLongListButCountedInTheShortRow) {
  std::vector<OriginalUnit*> officers = Officers(3);
  officers[1]->dying = 1;
  Build(true);
  EXPECT_NE(RowOf(0, EntityLink(&officers[0]->header)), nullptr);
  EXPECT_EQ(RowOf(0, EntityLink(&officers[1]->header)), nullptr);
  EXPECT_NE(RowOf(0, EntityLink(&officers[2]->header)), nullptr);
  Build(false);
  EXPECT_NE(RowOf(kInfoOfficers), nullptr);
  EXPECT_EQ(g_landPartyUnitCount, 3);
}

TEST_F(RightHandInfo, AShortListWithoutALastUnitForgetsItsCount) {
  g_landPartyUnitCount = 4;
  Build(false);
  EXPECT_EQ(RowOf(kInfoOfficers), nullptr);
  EXPECT_EQ(g_landPartyUnitCount, 0);
}

TEST_F(RightHandInfo, TheFirstRowSelectsTheFlagshipAndARightClickOpensItsOrders) {
  g_friendlyShipOrdersRoot = Tree("FriendlyShipOrders");
  OriginalShip* consort = Ship(2, kAllegiancePlayer, kSeaX + 2000, kSeaY, flagship_);
  SelectOriginalEntity(&consort->header);
  Build(false);
  ASSERT_FALSE(Rows().empty());
  Click(kUiEventPressed, Rows()[0]);
  EXPECT_EQ(og_alias_g_selectedEntityHead, &flagship_->header);
  EXPECT_EQ(flagship_->header.flaggedNext, 0u) << "the flagship alone";
  EXPECT_EQ(g_selectedEntity, &flagship_->header);
  Click(kUiEventRightPressed, Rows()[0]);
  EXPECT_EQ(g_battleTarget, &flagship_->header);
  EXPECT_NE(g_friendlyShipOrdersRoot->flags & kRootOpen, 0u);
}

TEST_F(RightHandInfo, ARightClickTreatingAShipAsAnEnemyDoesNothingWithNoShipSelected) {
  g_brigAttackRoot = Tree("BrigAttack");
  Build(false);
  g_heldShortcutKeys = 0x2;
  Click(kUiEventRightPressed, Rows()[0]);
  EXPECT_EQ(g_battleTarget, nullptr);
  EXPECT_EQ(g_brigAttackRoot->flags & kRootOpen, 0u);
  SelectOriginalEntity(&flagship_->header);
  Click(kUiEventRightPressed, Rows()[0]);
  EXPECT_EQ(g_battleTarget, &flagship_->header);
  EXPECT_NE(g_brigAttackRoot->flags & kRootOpen, 0u) << "the attack panel of its type";
  g_heldShortcutKeys = 0;
}

}  // namespace
