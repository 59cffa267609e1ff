#include <gtest/gtest.h>

#include <string>

#include "screens/aftermath/victory_fixture.h"
#include "shell/view.h"

namespace {

constexpr int32_t kText = 2;

class VictoryMessages : public VictoryTest {
 protected:
  // The text control 2 shows.
  static std::string Text(OriginalUiRoot* root) {
    OriginalControlNode* text = FindOriginalRootControl(root, kText);
    if (text == nullptr || (text->flags & kControlTextBuffer) == 0 || text->value == 0) return "(none)";
    return reinterpret_cast<const char*>(static_cast<uintptr_t>(text->value));
  }
  static void Open(OriginalUiRoot* root) { ActivateOriginalControlRoot(root, kPlaceCentred); }
};

TEST_F(VictoryMessages, AOneLineMessageGetsTheLeastHeightCentredOnTheDisplay) {
  InitializeOriginalVictoryView(nullptr);
  Open(g_fleetFullRoot);
  EXPECT_EQ(Text(g_fleetFullRoot), "You can not have anymore ships in your fleet.");
  EXPECT_EQ(g_fleetFullRoot->top, (600 - 93 - 8) / 2);
  EXPECT_EQ(g_fleetFullRoot->bottom, g_fleetFullRoot->top + 93 + 7);
  EXPECT_STREQ(Caption(g_fleetFullRoot, 4), "OK");
  EXPECT_NE(FindOriginalRootControl(g_fleetFullRoot, 3)->flags & kControlHidden, 0u);
  EXPECT_NE(g_currentUiRoot->flags & kRootInputBlocked, 0u);
  Close(g_fleetFullRoot);
  EXPECT_FALSE(IsOpen(g_fleetFullRoot));
  EXPECT_EQ(g_currentUiRoot->flags & kRootInputBlocked, 0u);
}

struct ViewCase {
  int listed;
  uint8_t singleFlag;
  bool single;
};

TEST_F(VictoryMessages, TheShortagesSpeakOfOneShipOrAllByTheViewInForce) {
  const ViewCase cases[] = {{2, 1, true}, {2, 0, false}, {1, 0, true}};
  for (const ViewCase& c : cases) {
    TownWorld::Reset();
    flagship_ = Flagship();
    for (int i = 0; i < c.listed; ++i) Empty(100 * (i + 1));
    InitializeOriginalVictoryView(nullptr);
    g_victorySingleShipFlag = c.singleFlag;
    Open(g_sailorShortageRoot);
    Open(g_officerShortageRoot);
    EXPECT_EQ(Text(g_sailorShortageRoot),
              c.single ? "You don't have enough spare sailors to secure this ship."
                       : "You don't have enough sailors in your fleet to secure all of these ships.  You will have to "
                         "select which ships you wish to secure individually.")
        << c.listed << " " << int{c.singleFlag};
    EXPECT_EQ(Text(g_officerShortageRoot),
              c.single ? "You don't have any spare officers to captain this ship."
                       : "You don't have enough officers in your fleet to captain all of these ships.  You will have "
                         "to select which ships you wish to secure individually.")
        << c.listed << " " << int{c.singleFlag};
    ReleaseOriginalVictoryView(nullptr);
  }
}

struct SunkCase {
  int32_t sunk;
  const char* text;  // null: the cash popup instead
};

TEST_F(VictoryMessages, TheSunkShipsAreToldOrTheCashPopupFollowsAtOnce) {
  const SunkCase cases[] = {{1, "1 ship sunk before you could reach it."},
                            {2, "2 ships sunk before you could reach them."},
                            {0, nullptr}};
  Empty(100);
  InitializeOriginalVictoryView(nullptr);
  for (const SunkCase& c : cases) {
    g_visitSunkShipCount = c.sunk;
    g_visitSailorsAvailable = 3;
    g_victoryCargoWeightAvailable = 10.0f;
    Open(g_visitSunkShipsRoot);
    EXPECT_EQ(IsOpen(g_visitSunkShipsRoot), c.text != nullptr) << c.sunk;
    EXPECT_EQ(IsOpen(g_visitCashPopupRoot), c.text == nullptr) << c.sunk;
    if (c.text != nullptr) {
      EXPECT_EQ(Text(g_visitSunkShipsRoot), c.text);
    }
    CloseOriginalControlRoot(g_visitSunkShipsRoot);
    CloseOriginalControlRoot(g_visitCashPopupRoot);
  }
}

TEST_F(VictoryMessages, AfterTheSunkShipsOkThePopupOpensOnlyForLoot) {
  Empty(100);
  InitializeOriginalVictoryView(nullptr);
  for (int32_t cash : {0, 50}) {
    g_visitSunkShipCount = 2;
    g_visitCashTotal = cash;
    g_visitValuablesTotal = 0.0f;
    g_visitSailorsAvailable = 3;
    g_victoryCargoWeightAvailable = 10.0f;
    Open(g_visitSunkShipsRoot);
    Close(g_visitSunkShipsRoot);
    EXPECT_FALSE(IsOpen(g_visitSunkShipsRoot));
    EXPECT_EQ(g_visitSunkShipCount, 0);
    EXPECT_EQ(IsOpen(g_visitCashPopupRoot), cash != 0) << cash;
    CloseOriginalControlRoot(g_visitCashPopupRoot);
  }
}

TEST_F(VictoryMessages, TheNoShipsOkLeadsToTheBootyAfterASurrenderElseToTheMap) {
  for (uint8_t surrendered : {1, 0}) {
    g_townSurrendered = surrendered;
    InitializeOriginalVictoryView(nullptr);
    g_pendingViewCallback = nullptr;
    if (surrendered) Press(g_currentUiRoot, 14);  // the ship view of a town visit
    ASSERT_TRUE(IsOpen(g_visitNoShipsRoot)) << int{surrendered};
    Close(g_visitNoShipsRoot);
    EXPECT_FALSE(IsOpen(g_visitNoShipsRoot));
    EXPECT_EQ(IsOpen(g_visitBootyRoot), surrendered != 0);
    EXPECT_EQ(OriginalViewIsPending(kViewCaribbeanMap), surrendered == 0) << int{surrendered};
    ReleaseOriginalVictoryView(nullptr);
  }
}

}  // namespace
