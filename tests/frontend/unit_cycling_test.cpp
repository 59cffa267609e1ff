// Shift with a function key cycles the battle's unit group of that index:
// only in the battle view and only when the index is one of the landing
// group kinds, paused or not. Shift+F3 never opens the log book's Load
// panel, which F3 alone opens in a running career. The cycling is a spy
// registered as the shortcuts' battle action; the log book is the real one
// over its files.
#include <gtest/gtest.h>

#include <cstring>

#include "frontend/log_book.h"
#include "frontend/log_book_fixture.h"
#include "shell/image_vars.h"
#include "shell/shortcuts.h"

namespace {

std::vector<uint32_t>& CycledGroups() {
  static std::vector<uint32_t> groups;
  return groups;
}

void SpyCycleBattleUnits(uint32_t groupKind) { CycledGroups().push_back(groupKind); }

constexpr uint32_t kF1 = 0x70, kF3 = 0x72, kF12 = 0x7B;
constexpr int32_t kLoadPanel = 6;

class UnitCycling : public LogBookTest {
 protected:
  void SetUp() override {
    LogBookTest::SetUp();
    GameShortcutServices services{};
    services.openLogBookPanel = OpenOverlayPanel;
    services.cycleBattleUnits = SpyCycleBattleUnits;
    SetGameShortcutServices(services);
    CycledGroups().clear();
    g_heldShortcutKeys = 0;
    memset(g_landingGroupKinds, 0xff, sizeof g_landingGroupKinds);
  }
  void TearDown() override {
    g_heldShortcutKeys = 0;
    SetGameShortcutServices({});
    LogBookTest::TearDown();
  }
};

TEST_F(UnitCycling, F3AloneOpensTheLoadPanelAndCyclesNothing) {
  g_activeViewId = kViewBattle;
  g_landingGroupKinds[0] = 2;
  HandleOriginalGameShortcut(kF3);
  ASSERT_TRUE(LogBookOpen());
  EXPECT_EQ(g_selectedPanel, kLoadPanel);
  EXPECT_TRUE(IsOpen(Panel(kLoadPanel)));
  EXPECT_TRUE(CycledGroups().empty());
}

TEST_F(UnitCycling, ShiftCyclesALandingGroupKindInBattleOnlyAndNeverOpensTheLogBook) {
  struct Case {
    const char* what;
    uint32_t view, key, landingKind;  // landingKind at entry 5 of the table; 0xff for none
    bool paused;
    std::vector<uint32_t> cycled;
  } cases[] = {
      {"F3, group 2 is a landing kind", kViewBattle, kF3, 2, false, {2}},
      {"F3, no landing kind 2", kViewBattle, kF3, 3, false, {}},
      {"F3 while paused", kViewBattle, kF3, 2, true, {2}},
      {"F3 on the map", kViewCaribbeanMap, kF3, 2, false, {}},
      {"F3 at sea", kViewSailing, kF3, 2, false, {}},
      {"F1 is group 0", kViewBattle, kF1, 0, false, {0}},
      {"F12 is group 11", kViewBattle, kF12, 11, false, {11}},
  };
  for (const Case& c : cases) {
    CycledGroups().clear();
    g_activeViewId = c.view;
    memset(g_landingGroupKinds, 0xff, sizeof g_landingGroupKinds);
    g_landingGroupKinds[5] = static_cast<uint8_t>(c.landingKind);
    // Quitting keeps the fixture's fades short should the log book open.
    g_presentationFlags = kPresentationQuitting | kPresentationCampaignActive | (c.paused ? kPresentationPaused : 0);
    HandleOriginalGameShortcut(VK_SHIFT);
    HandleOriginalGameShortcut(c.key);
    ReleaseOriginalGameShortcut(VK_SHIFT);
    EXPECT_EQ(CycledGroups(), c.cycled) << c.what;
    EXPECT_FALSE(LogBookOpen()) << c.what;
  }
}

}  // namespace
