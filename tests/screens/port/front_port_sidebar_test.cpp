// The port view on its written layout: the sidebar opens with the view,
// its governor button opens the audience, its leave buttons ask through the
// leaving confirmation with the sidebar out of reach meanwhile, a layout
// without the sidebar falls back to the least visit, and the teardown
// leaves no root behind.
#include <gtest/gtest.h>

#include "fixtures/port_files.h"
#include "gfx/control_event.h"
#include "gfx/image_vars.h"
#include "gfx/presentation_flags.h"
#include "gfx/ui_root_window.h"
#include "os/critical_section.h"
#include "screens/port/image_vars.h"
#include "screens/sea/caribbean_map_view.h"
#include "screens/sea/image_vars.h"
#include "shell/image_vars.h"
#include "shell/shell_fixture.h"
#include "shell/view_stand_ins.h"
#include "world/world_fixture.h"

namespace {

class FrontPortScreen : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    TownWorld::Reset();
    RegisterStandInViews();
    InitializeCriticalSection(OriginalUiCriticalSection());
    ASSERT_EQ(mkdir("gfx", 0755), 0);
    ASSERT_EQ(mkdir("gfx/fp", 0755), 0);
    Put("gfx/fp/fp.spb", WriteSpriteBundle(DemoPortSprites()));
    g_pendingViewCallback = nullptr;
    g_presentationFlags = kPresentationQuitting;
  }
  void TearDown() override {
    TeardownFrontPortView(nullptr);
    g_pendingViewCallback = nullptr;
    g_presentationFlags = 0;
    TownWorld::Reset();
    ForgetViews();
    ShellTest::TearDown();
  }
  static void Enter(const std::vector<std::string>& without = {}) {
    Put("gfx/fp/fp.qxt", WriteQxtLayout(DemoPortLayout(without)));
    InitializeFrontPortView(nullptr);
  }
  static void Send(uint32_t code, int32_t id) {
    DispatchOriginalControlEvent(g_currentUiRoot, FindOriginalRootControl(g_currentUiRoot, id), code, 0);
  }
  static bool IsOpen(const OriginalUiRoot* root) { return root != nullptr && (root->flags & kRootOpen) != 0; }
  static bool Blocked(const OriginalUiRoot* root) { return (root->flags & kRootInputBlocked) != 0; }
};

TEST_F(FrontPortScreen, TheSidebarStaysOpenAndItsGovernorButtonOpensTheAudience) {
  Enter();
  ASSERT_TRUE(IsOpen(g_currentUiRoot));
  for (OriginalUiRoot* root : {g_leavingConfirmRoot, g_frontPortGovernorRoot, g_governorMessageBoxRoot,
                               g_governorMannerRoot, g_governorTopicRoot, g_governorTalkRoot, g_governorGunsBribeRoot,
                               g_governorCargoOfferRoot, g_governorGunsOfferRoot, g_governorShipOfferRoot,
                               g_governorShareOfferRoot, g_governorScrollRoot})
    ASSERT_NE(root, nullptr);
  EXPECT_NE(g_frontPortSprites, nullptr);
  g_updateViewCallback(nullptr);
  EXPECT_EQ(g_pendingViewCallback, nullptr) << "the port stays";
  Send(kUiEventPressed, kFrontPortGovernorButton);
  EXPECT_TRUE(IsOpen(g_frontPortGovernorRoot));
}

TEST_F(FrontPortScreen, TheLeaveButtonsAskThroughTheLeavingConfirmation) {
  struct Row {
    int32_t button;
    uint32_t view;
    int32_t message;
  };
  Enter();
  for (Row r : {Row{kFrontPortToMap, kViewCaribbeanMap, 11}, Row{kFrontPortToSailing, kViewSailing, 8},
                Row{kFrontPortToBattle, kViewBattle, 1}}) {
    Send(kUiEventReleased, r.button);
    ASSERT_TRUE(IsOpen(g_leavingConfirmRoot)) << r.button;
    EXPECT_EQ(static_cast<int32_t>(r.view), g_leavingConfirmDestination) << r.button;
    EXPECT_EQ(r.message, g_leavingConfirmMessageIndex) << r.button;
    EXPECT_TRUE(Blocked(g_currentUiRoot)) << "the sidebar is out of reach";
    DispatchOriginalControlEvent(g_leavingConfirmRoot, FindOriginalRootControl(g_leavingConfirmRoot, 4),
                                 kUiEventReleased, 0);  // "No"
    EXPECT_FALSE(IsOpen(g_leavingConfirmRoot));
    EXPECT_FALSE(Blocked(g_currentUiRoot));
  }
  Send(kUiEventReleased, kFrontPortToMap);
  DispatchOriginalControlEvent(g_leavingConfirmRoot, FindOriginalRootControl(g_leavingConfirmRoot, 3),
                               kUiEventReleased, 0);  // "Yes"
  EXPECT_EQ(g_pendingViewCallback, StandInView<kViewCaribbeanMap>);
}

TEST_F(FrontPortScreen, WithoutTheSidebarTheLeastVisitSendsThePlayerBack) {
  Enter({"RightSide"});
  EXPECT_EQ(g_currentUiRoot, nullptr);
  g_updateViewCallback(nullptr);
  EXPECT_EQ(g_pendingViewCallback, InitializeCaribbeanMapView);
}

TEST_F(FrontPortScreen, AMissingGovernorWindowLeavesTheButtonHarmless) {
  Enter({"Governor2"});
  EXPECT_EQ(g_frontPortGovernorRoot, nullptr);
  Send(kUiEventPressed, kFrontPortGovernorButton);
  EXPECT_TRUE(IsOpen(g_currentUiRoot));
}

TEST_F(FrontPortScreen, TheTeardownLeavesNoRootNorSprites) {
  Enter();
  TeardownFrontPortView(nullptr);
  EXPECT_EQ(g_currentUiRoot, nullptr);
  EXPECT_EQ(g_frontPortGovernorRoot, nullptr);
  EXPECT_EQ(g_leavingConfirmRoot, nullptr);
  EXPECT_EQ(g_frontPortSprites, nullptr);
  EXPECT_EQ(g_uiRootListCount, 0);
}

}  // namespace
