// Views by identity: a registered view is requested through its initializer,
// an id nobody registered is refused by name and the current view stays, a
// value that is no view id registers nothing.
#include <gtest/gtest.h>

#include "platform/test_log.h"
#include "shell/image_vars.h"
#include "shell/view.h"
#include "shell_fixture.h"
#include "view_stand_ins.h"

namespace {

void CurrentView(void*) {}

class ViewTable : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetShellState();
    ForgetViews();
  }
  void TearDown() override {
    ForgetViews();
    ResetShellState();
  }
};

TEST_F(ViewTable, ARegisteredViewIsRequestedByItsId) {
  RegisterOriginalView(kViewSailing, StandInView<kViewSailing>);
  EXPECT_EQ(OriginalViewInitializer(kViewSailing), StandInView<kViewSailing>);
  EXPECT_EQ(RequestOriginalViewById(kViewSailing), 1);
  EXPECT_TRUE(OriginalViewIsPending(kViewSailing));
  EXPECT_NE(g_presentationFlags & kPresentationFadedOut, 0u) << "the switch fades out first";
  g_pendingViewCallback = nullptr;
  EXPECT_EQ(SetOriginalPendingView(kViewSailing), 1);
  EXPECT_EQ(g_pendingViewCallback, StandInView<kViewSailing>);
}

TEST_F(ViewTable, AnUnregisteredViewIsRefusedByNameAndTheCurrentViewStays) {
  struct Case {
    int (*request)(uint32_t);
    const char* what;
  } cases[] = {{RequestOriginalViewById, "request"}, {SetOriginalPendingView, "pending"}};
  for (const Case& c : cases) {
    g_activeViewId = kViewCaribbeanMap;
    g_pendingViewCallback = CurrentView;
    g_presentationFlags = 0;
    TestLog log;
    EXPECT_EQ(c.request(kViewBattle), 0) << c.what;
    EXPECT_TRUE(log.Has("view: no view 0x4 (battle) is registered; the request is refused and the current view stays"))
        << c.what;
    EXPECT_EQ(g_pendingViewCallback, CurrentView) << c.what;
    EXPECT_EQ(g_activeViewId, kViewCaribbeanMap) << c.what;
    EXPECT_EQ(g_presentationFlags, 0u) << c.what << ": no fade starts";
    EXPECT_FALSE(OriginalViewIsPending(kViewBattle)) << c.what;
  }
}

TEST_F(ViewTable, AValueThatIsNoViewIdRegistersNothing) {
  TestLog log;
  RegisterOriginalView(kViewSailing | kViewBattle, StandInView<kViewBattle>);
  EXPECT_TRUE(log.Has("view: 0x6 is no view id; its initializer is not registered"));
  EXPECT_EQ(OriginalViewInitializer(kViewSailing), nullptr);
  EXPECT_EQ(OriginalViewInitializer(kViewBattle), nullptr);
  EXPECT_EQ(OriginalViewInitializer(0), nullptr);
}

}  // namespace
