#include <gtest/gtest.h>

#include "screens/aftermath/victory_fixture.h"
#include "ships/ship.h"

namespace {

class VictorySidebar : public VictoryTest {
 protected:
  static OriginalControlNode* Side(int32_t id) { return FindOriginalRootControl(g_currentUiRoot, id); }
  static bool Hidden(int32_t id) { return (Side(id)->flags & kControlHidden) != 0; }
  static bool PressedLook(int32_t id) { return (Side(id)->flags & kControlPressed) != 0; }
  static bool Greyed(int32_t id) { return (Side(id)->flags & kControlDisabled) != 0; }
  void Struck(int count, uint32_t sailors = 6) {
    for (int i = 0; i < count; ++i) Beaten(100 * (i + 1), 0)->sailorCount = sailors;
  }
  static bool AnyRefusal() { return IsOpen(g_officerShortageRoot) || IsOpen(g_sailorShortageRoot) || IsOpen(g_fleetFullRoot); }
};

TEST_F(VictorySidebar, ASeaVictoryShowsTheShipActionsOverTheSeaPillagePanel) {
  Struck(2);
  InitializeOriginalVictoryView(nullptr);
  for (int32_t id : {10, 11, 12, 13, 14, 15, 29}) EXPECT_TRUE(Hidden(id)) << id;
  EXPECT_FALSE(Hidden(16));
  EXPECT_TRUE(PressedLook(16));
  EXPECT_FALSE(PressedLook(17));
  EXPECT_STREQ(Caption(g_currentUiRoot, 18), "SECURE SHIP");
  EXPECT_STREQ(Caption(g_currentUiRoot, 19), "KILL THIS CREW");
  EXPECT_STREQ(Caption(g_currentUiRoot, 20), "SINK SHIP");
  EXPECT_STREQ(Caption(g_currentUiRoot, 6), "FAME");
  EXPECT_EQ(g_activePanelRoot, g_victorySeaPillageRoot);
  EXPECT_TRUE(IsOpen(g_victorySeaPillageRoot));
  EXPECT_TRUE(Greyed(25)) << "no port town near the flagship";
  EXPECT_EQ(g_victorySingleShipFlag, 1);
}

TEST_F(VictorySidebar, APortNearTheFlagshipLetsTheSeaVictoryLeaveForIt) {
  Populate(4, 1000, 1000);
  InitializeOriginalVictoryView(nullptr);
  EXPECT_FALSE(Greyed(25));
}

TEST_F(VictorySidebar, ALandVictoryShowsTheTownTabsOverTheBootyPanel) {
  g_townSurrendered = 1;
  InitializeOriginalVictoryView(nullptr);
  for (int32_t id : {10, 11, 12, 13, 14, 15}) EXPECT_FALSE(Hidden(id)) << id;
  for (int32_t id : {16, 17, 18, 19, 20, 29}) EXPECT_TRUE(Hidden(id)) << id;
  EXPECT_TRUE(PressedLook(10));
  EXPECT_TRUE(PressedLook(15));
  EXPECT_FALSE(PressedLook(11));
  EXPECT_STREQ(Caption(g_currentUiRoot, 12), "TORTURE");
  EXPECT_EQ(g_activePanelRoot, g_visitBootyRoot);
  EXPECT_FALSE(Greyed(25));
  EXPECT_TRUE(Greyed(27));
  EXPECT_TRUE(Greyed(28));
  g_visitTortureTabVisible = 0;
  Send(g_currentUiRoot, kUiEventActivated, 0);
  EXPECT_TRUE(Hidden(12)) << "a tab the visit has used up";
  EXPECT_FALSE(Hidden(13));
}

TEST_F(VictorySidebar, ATabCountsOnceAndPressedAgainChangesNothing) {
  g_townSurrendered = 1;
  InitializeOriginalVictoryView(nullptr);
  int32_t before = g_victoryScreenActionCount;
  Press(g_currentUiRoot, 11);
  EXPECT_EQ(g_activePanelRoot, g_visitOccupyRoot);
  EXPECT_FALSE(IsOpen(g_visitBootyRoot));
  EXPECT_TRUE(PressedLook(11));
  EXPECT_FALSE(PressedLook(10));
  EXPECT_EQ(g_victoryScreenActionCount, before + 1);
  Press(g_currentUiRoot, 11);
  EXPECT_EQ(g_victoryScreenActionCount, before + 1);
  Press(g_currentUiRoot, 14);
  EXPECT_EQ(g_activePanelRoot, g_victorySeaPillageRoot);
  EXPECT_TRUE(IsOpen(g_visitNoShipsRoot)) << "no beaten ship is listed";
}

TEST_F(VictorySidebar, TheLeaveButtonsAskBeforeTheyGo) {
  struct Leave {
    int32_t button;
    int32_t view, message;
  };
  const Leave leaves[] = {{25, 0x20, 9}, {26, 1, 11}, {27, 2, 8}, {28, 4, 1}};
  InitializeOriginalVictoryView(nullptr);
  for (const Leave& l : leaves) {
    Release(g_currentUiRoot, l.button);
    EXPECT_EQ(g_leavingConfirmDestination, l.view) << l.button;
    EXPECT_EQ(g_leavingConfirmMessageIndex, l.message) << l.button;
    ASSERT_TRUE(IsOpen(g_leavingConfirmRoot)) << l.button;
    EXPECT_NE(g_currentUiRoot->flags & kRootInputBlocked, 0u) << "the panels are locked while it asks";
    Release(g_leavingConfirmRoot, 4);  // No
    EXPECT_FALSE(IsOpen(g_leavingConfirmRoot));
    EXPECT_EQ(g_currentUiRoot->flags & kRootInputBlocked, 0u);
  }
}

struct SecureCase {
  int officers, fleet, listed;
  bool all;
  const char* refusal;  // null: accepted
};

TEST_F(VictorySidebar, SecuringChecksOfficersSailorsAndRoomInTheFleet) {
  const SecureCase cases[] = {
      // officers, fleet ships, listed, ALL, refusal
      {2, 1, 3, true, "officers"},
      {3, 1, 3, true, nullptr},
      {2, 10, 2, true, "fleet full"},
      {2, 9, 2, true, nullptr},
      {0, 1, 1, true, "officers"},  // one listed ship is the single case
      {1, 11, 1, false, nullptr},
      {1, 12, 1, false, "fleet full"},
  };
  for (const SecureCase& c : cases) {
    TownWorld::Reset();
    flagship_ = Flagship();
    Officers(c.officers);
    FleetOf(c.fleet);
    Struck(c.listed);
    InitializeOriginalVictoryView(nullptr);
    if (c.all) Press(g_currentUiRoot, 17);
    ResetOriginalMovieRequests(1);
    Release(g_currentUiRoot, 18);
    const char* refusal = IsOpen(g_officerShortageRoot) ? "officers"
                          : IsOpen(g_sailorShortageRoot) ? "sailors"
                          : IsOpen(g_fleetFullRoot)      ? "fleet full"
                                                         : nullptr;
    EXPECT_STREQ(refusal == nullptr ? "accepted" : refusal, c.refusal == nullptr ? "accepted" : c.refusal)
        << c.officers << " officers, " << c.fleet << " ships, " << c.listed << " listed";
    if (c.listed == 1 && c.officers == 0) {
      EXPECT_EQ(QueuedMovies(), std::vector<std::string>{"gfx/ad/sm/smnooff.smk"});
    }
    ReleaseOriginalVictoryView(nullptr);
  }
}

TEST_F(VictorySidebar, SecuringAllNeedsSpareSailorsForTheSumOfTheCrewsNeeded) {
  Officers(2);
  flagship_->sailorCount = 11 + 10;  // 10 above the type's sailing crew
  Beaten(100, 0)->sailorCount = 0;    // needs 6
  Beaten(200, 0)->sailorCount = 0;    // needs 6
  InitializeOriginalVictoryView(nullptr);
  Press(g_currentUiRoot, 17);
  Release(g_currentUiRoot, 18);
  EXPECT_TRUE(IsOpen(g_sailorShortageRoot));
  Close(g_sailorShortageRoot);
  g_visitSecuredShips[0]->sailorCount = 8;  // 2 more than it needs
  Release(g_currentUiRoot, 18);
  EXPECT_FALSE(AnyRefusal()) << "the surplus lowers the sum";
}

TEST_F(VictorySidebar, SingleAndAllSwitchTheActionCaptions) {
  Struck(2);
  InitializeOriginalVictoryView(nullptr);
  Press(g_currentUiRoot, 17);
  EXPECT_EQ(g_victorySingleShipFlag & 1, 0);
  EXPECT_TRUE(PressedLook(17));
  EXPECT_FALSE(PressedLook(16));
  EXPECT_STREQ(Caption(g_currentUiRoot, 18), "SECURE ALL SHIPS");
  EXPECT_STREQ(Caption(g_currentUiRoot, 19), "KILL ALL CREWS");
  EXPECT_STREQ(Caption(g_currentUiRoot, 20), "SINK ALL SHIPS");
  Press(g_currentUiRoot, 16);
  EXPECT_EQ(g_victorySingleShipFlag & 1, 1);
  EXPECT_STREQ(Caption(g_currentUiRoot, 18), "SECURE SHIP");
}

TEST_F(VictorySidebar, NoListedShipClearsTheSelectionAndSaysSo) {
  InitializeOriginalVictoryView(nullptr);
  g_victorySelectedShipIndex = 0;
  RefreshOriginalVictoryShipSelection();
  EXPECT_EQ(g_victorySelectedShipIndex, -1);
  EXPECT_TRUE(IsOpen(g_visitNoShipsRoot));
  EXPECT_NE(FindOriginalRootControl(g_victorySeaPillageRoot, 3)->flags & kControlDisabled, 0u);
}

}  // namespace
