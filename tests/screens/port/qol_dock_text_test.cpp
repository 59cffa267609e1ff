// The extensions' dock texts: the amounts the dock holds, and the destroy
// question bounded to its 384 bytes whatever the dock holds.
#include "screens/port/qol_dock_text.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <cmath>
#include <cstring>
#include <string>

#include "world/image_vars.h"

namespace {

class QolDockText : public testing::Test {
 protected:
  void SetUp() override { std::memset(&og_pack_g_dockBattleRecord, 0, sizeof og_pack_g_dockBattleRecord); }
  void TearDown() override { SetUp(); }
  OriginalPostBattleRecord& dock = og_alias_g_dockBattleRecord;
};

const std::string kLead = "Destroy everything on the dock except men and pesos";

}  // namespace

TEST_F(QolDockText, TheQuestionListsWhatTheDockHolds) {
  struct Case {
    const char* label;
    void (*fill)(OriginalPostBattleRecord&);
    std::string summary;
  } cases[] = {
      {"an empty dock", [](OriginalPostBattleRecord&) {}, ""},
      {"goods and arms",
       [](OriginalPostBattleRecord& d) { d.goods[0] = 10.5f, d.goods[12] = 2.0f, d.cannons = 4, d.muskets = 20; },
       "12.50 tons of cargo, 4 cannons, 20 muskets"},
      {"small arms and shot",
       [](OriginalPostBattleRecord& d) { d.pistols = 3, d.grenades = 7, d.shot = 3 * 2048.0f; },
       "3 pistols, 7 grenades, 3.00 ammunition"},
      {"men and pesos are not listed",
       [](OriginalPostBattleRecord& d) { d.sailors = 40, d.marines = 5, d.gold = 900; }, ""},
  };
  for (const Case& c : cases) {
    SetUp();
    c.fill(dock);
    char summary[kQolDestroyDockTextSize];
    EXPECT_EQ(QolDockSummary(summary, sizeof summary), c.summary.size()) << c.label;
    EXPECT_EQ(summary, c.summary) << c.label;
    EXPECT_EQ(QolDestroyDockText(), c.summary.empty() ? kLead + "?" : kLead + ": " + c.summary + "?") << c.label;
  }
}

TEST_F(QolDockText, AnyDockStaysInsideTheText) {
  for (float& goods : dock.goods) goods = FLT_MAX;
  dock.cannons = dock.muskets = dock.pistols = dock.grenades = INT_MIN;
  dock.shot = std::nanf("");
  char summary[kQolDestroyDockTextSize];
  size_t length = QolDockSummary(summary, sizeof summary);
  EXPECT_EQ(length, std::strlen(summary));
  EXPECT_GT(length, 40u);
  const char* text = QolDestroyDockText();
  EXPECT_LT(std::strlen(text), kQolDestroyDockTextSize);
  EXPECT_EQ(std::string(text).rfind(kLead + ": ", 0), 0u);

  char small[10];
  EXPECT_EQ(QolDockSummary(small, sizeof small), 9u);
  EXPECT_EQ(std::strlen(small), 9u);
  EXPECT_EQ(QolDockSummary(nullptr, 0), 0u);
}
