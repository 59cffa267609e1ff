#include "screens/aftermath/visit_booty.h"

#include <gtest/gtest.h>

#include <string>

#include "screens/aftermath/victory_fixture.h"
#include "town/image_vars.h"
#include "world/image_vars.h"

namespace {

class VisitBooty : public VictoryTest {
 protected:
  void SetUp() override {
    VictoryTest::SetUp();
    g_unitLossCountA = g_unitLossCountB = g_landPartyLossCount = 0;
  }
  void TearDown() override {
    g_unitLossCountA = g_unitLossCountB = g_landPartyLossCount = 0;
    VictoryTest::TearDown();
  }
  static OriginalPostBattleRecord& Dock() { return og_alias_g_dockBattleRecord; }
  static std::string Booty() {
    FormatOriginalVictoryBootyText();
    return g_townActionReportText;
  }
};

TEST_F(VisitBooty, LessThanATonOfEveryGoodAndNothingElseIsAnEmptyReport) {
  for (float& amount : Dock().goods) amount = 0.5f;
  EXPECT_EQ(Booty(), "");
}

TEST_F(VisitBooty, GoodsArmsGunpowderAndLossesEachGetTheirLines) {
  Dock().goods[0] = 12.5f;
  Dock().goods[13] = 1.0f;
  Dock().goods[2] = 0.99f;
  Dock().muskets = 20;
  Dock().grenades = 3;
  Dock().shot = 2048.0f;
  g_unitLossCountB = 4;
  g_landPartyLossCount = 2;
  EXPECT_EQ(Booty(),
            "Looted cargo and weapons stored on the dock.\nFood 12.50\nLuxuries 1.00\n"
            "\n20 Musket\n3 Grenade\n1.0 Gunpowder\n"
            "\n4 civilians \n2 of your men Were lost during the battle.");
}

TEST_F(VisitBooty, OnlyLossesOrOnlyGunpowder) {
  g_unitLossCountA = 7;
  EXPECT_EQ(Booty(), "\n7 soldiers Were lost during the battle.");
  g_unitLossCountA = 0;
  Dock().shot = 1024.0f;
  EXPECT_EQ(Booty(), "\n0.5 Gunpowder\n");
}

TEST_F(VisitBooty, OpeningTellsTheSurrenderAndShowsTheReport) {
  g_townSurrendered = 1;
  Dock().pistols = 5;
  InitializeOriginalVictoryView(nullptr);
  ASSERT_TRUE(IsOpen(g_visitBootyRoot));
  EXPECT_STREQ(Caption(g_visitBootyRoot, 1), "The town has surrendered to you.");
  OriginalControlNode* report = FindOriginalRootControl(g_visitBootyRoot, 503);
  EXPECT_NE(report->flags & kControlTextBuffer, 0u);
  EXPECT_EQ(reinterpret_cast<const char*>(static_cast<uintptr_t>(report->value)), g_townActionReportText);
  EXPECT_STREQ(g_townActionReportText, "\n5 Pistol\n");
}

}  // namespace
