#include "screens/aftermath/visit_occupy.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "screens/aftermath/victory_fixture.h"
#include "screens/battle/image_vars.h"
#include "ships/ship.h"
#include "world/image_vars.h"

namespace {

constexpr int32_t kUp = 202, kDown = 207, kConfirm = 266;
constexpr uint32_t kTown = 5;

class VisitOccupy : public VictoryTest {
 protected:
  void SetUp() override {
    VictoryTest::SetUp();
    g_townSurrendered = 1;
    og_alias_g_currentTownIndex = kTown;
    InitializeOriginalVictoryView(nullptr);
  }
  // Officers of kind 16 aboard the ship, named "Officer <n>" with skills
  // n + 1 to n + 5 and portrait portrait; each goes aboard at the head of
  // the roster, so the roster lists them last first.
  std::vector<OriginalUnit*> Aboard(OriginalShip* ship, int count, uint8_t portrait = 0) {
    std::vector<OriginalUnit*> units;
    for (int i = 0; i < count; ++i) {
      auto* unit = reinterpret_cast<OriginalUnit*>(AllocateOriginalEntityByClass(4));
      EXPECT_NE(unit, nullptr);
      unit->unitType = 16;
      int n = named_++;
      std::snprintf(reinterpret_cast<char*>(unit->unitName), sizeof unit->unitName, "Officer %d", n);
      for (int k = 1; k <= 5; ++k) unit->profileBytes[k] = static_cast<uint8_t>(n + k);
      unit->profileBytes[6] = portrait;
      AttachOriginalUnitToShipRoster(ship, unit);
      units.push_back(unit);
    }
    return units;
  }
  static void Open() { Send(g_visitOccupyRoot, kUiEventActivated, 0); }
  static const char* Shown(int32_t id) { return Caption(g_visitOccupyRoot, id); }
  int named_ = 0;
};

TEST_F(VisitOccupy, ThreeOfficersFillThreeRowsAndCannotScroll) {
  Aboard(flagship_, 3);
  SetOriginalControlTextById(g_visitOccupyRoot, 212, "(kept)", 0);
  Open();
  EXPECT_EQ(g_visitOccupyUnitCount, 3);
  EXPECT_STREQ(Shown(209), "Officer 2");
  EXPECT_STREQ(Shown(211), "Officer 0");
  EXPECT_STREQ(Shown(212), "(kept)");
  EXPECT_STREQ(Shown(213), "3") << "row 0's gunnery";
  EXPECT_STREQ(Shown(217 + 5 * 2), "5") << "row 2's loyalty";
  EXPECT_STREQ(Shown(235), "Gunnery");
  Press(g_visitOccupyRoot, kDown);
  EXPECT_EQ(g_visitOfficerScrollIndex, 0);
}

TEST_F(VisitOccupy, SixOfficersScrollTwiceAndNoFurther) {
  Aboard(flagship_, 6);
  Open();
  const uint16_t scrolls[] = {1, 2, 2};
  for (uint16_t scroll : scrolls) {
    Press(g_visitOccupyRoot, kDown);
    EXPECT_EQ(g_visitOfficerScrollIndex, scroll);
  }
  EXPECT_STREQ(Shown(209), "Officer 3");
  EXPECT_STREQ(Shown(212), "Officer 0");
  Press(g_visitOccupyRoot, kUp);
  EXPECT_EQ(g_visitOfficerScrollIndex, 1);
  EXPECT_STREQ(Shown(209), "Officer 4");
}

TEST_F(VisitOccupy, CaptainsAreNeverListedAndTheTableStopsAtSixty) {
  OriginalShip* other = CreateOriginalShip(4, kAllegiancePlayer);
  AttachOriginalShipToFleet(other, flagship_);
  std::vector<OriginalUnit*> first = Aboard(flagship_, 31);
  first[0]->header.flags |= kUnitCaptain;
  Aboard(other, 31);
  Open();
  EXPECT_EQ(g_visitOccupyUnitCount, 60);
  for (OriginalUnit* unit : g_officers) EXPECT_NE(unit, first[0]);
  EXPECT_EQ(g_officers[0], first[30]);
}

TEST_F(VisitOccupy, ConfirmingWithdrawsTheTabsAndTheTownsShipsStandDown) {
  std::vector<OriginalUnit*> officers = Aboard(flagship_, 2);
  OriginalShip* guard = CreateOriginalShip(4, 2);
  guard->fleetRole = 1, guard->homeTown = kTown;
  guard->relationBytes[0] = guard->relationBytes[1] = 3;
  OriginalShip* stranger = CreateOriginalShip(4, 2);
  stranger->fleetRole = 1, stranger->homeTown = kTown + 1;
  Open();
  Press(g_visitOccupyRoot, kConfirm);
  EXPECT_EQ(g_visitOccupyConfirmed, 0) << "nobody chosen yet";
  Press(g_visitOccupyRoot, 204);
  EXPECT_STREQ(Shown(208), "Officer 0");
  EXPECT_EQ(g_visitOccupyOfficerIndex, 1);
  Press(g_visitOccupyRoot, kConfirm);
  EXPECT_EQ(g_visitOccupyConfirmed, 1);
  EXPECT_EQ(g_modalDialogActive, 1);
  EXPECT_EQ(g_visitTortureTabVisible, 0);
  EXPECT_EQ(g_visitDestroyTabVisible, 0);
  for (int32_t id : {12, 13}) EXPECT_NE(FindOriginalRootControl(g_currentUiRoot, id)->flags & kControlHidden, 0u);
  EXPECT_EQ(guard->fleetStance[0], 5);
  EXPECT_EQ(guard->relationBytes[0], 0);
  EXPECT_EQ(guard->relationBytes[1], 0);
  EXPECT_NE(stranger->fleetStance[0], 5);
  Open();
  for (int32_t id = 209; id <= 212; ++id) EXPECT_STREQ(Shown(id), " ") << id;
  Press(g_visitOccupyRoot, 203);
  EXPECT_EQ(g_visitOccupyOfficerIndex, 1) << "every button is ignored";
}

TEST_F(VisitOccupy, APortraitOutsideTheBundleShowsNoPicture) {
  Put("gfx/officers.spb", WriteSpriteBundle(DemoVictorySprites()));  // 15 entries
  Aboard(flagship_, 1, 3);
  Aboard(flagship_, 1, 40);
  Open();
  ASSERT_NE(g_officerPortraitSprites, nullptr);
  EXPECT_EQ(FindOriginalRootControl(g_visitOccupyRoot, 204)->visualKinds[0], kVisualSpriteFrame);
  EXPECT_NE(FindOriginalRootControl(g_visitOccupyRoot, 204)->visualPayloads[0], 0u);
  EXPECT_STREQ(Shown(241), "2");
  EXPECT_EQ(FindOriginalRootControl(g_visitOccupyRoot, 203)->visualKinds[0], kVisualNone);
  EXPECT_STREQ(Shown(209), "Officer 1") << "the name and skills still show";
}

}  // namespace
