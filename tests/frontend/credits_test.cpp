// The credits: the start-up panel's text, and the credits view built from
// its files, whose nine name controls publish a name on entering and its
// variant on pressing while other ids publish nothing; the view entered as
// a saved game enters it, after the menu's teardown, under the UI lock,
// with the restoring flag set and the palette worker running its fades.
#include "frontend/credits.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "fixtures/raw_table_writer.h"
#include "frontend/image_vars.h"
#include "frontend/startup_menu.h"
#include "frontend/startup_menu_fixture.h"
#include "gfx/tooltip.h"
#include "gfx/ui_root.h"
#include "os/handle.h"
#include "runtime/file_wrappers.h"

namespace {

class Credits : public StartupMenuTest {
 protected:
  void SetUp() override {
    StartupMenuTest::SetUp();
    ASSERT_EQ(mkdir("Graphics", 0755) == 0 && mkdir("Graphics/Interface", 0755) == 0 && mkdir("gfx/cs", 0755) == 0,
              true);
    Put(kCreditsLayoutPath, WriteQxtLayout(DemoCreditsLayout()));
    Put(kCreditsSpritesPath, WriteSpriteBundle(DemoCreditsSprites()));
    Put(kCreditsPalettePath, WriteRawPalette(std::vector<uint32_t>(256, 0x203040)));
  }
  void TearDown() override {
    if (g_teardownViewCallback == TeardownCreditsView) TeardownCreditsView(nullptr);
    g_teardownViewCallback = nullptr;
    ReleaseSpriteBundleHandle(&g_creditsSprites);
    g_creditsViewRoot = nullptr;
    StartupMenuTest::TearDown();
  }
};

TEST_F(Credits, ThePanelShowsTheTextInThirteenLines) {
  g_endgameOutcomeState = kCareerStateNone;
  OpenMenu();
  SwitchOriginalStartupPanel(g_creditsUiRoot);
  OriginalControlNode* text = Control(g_creditsUiRoot, 1);
  ASSERT_NE(text->flags & kControlTextBuffer, 0u);
  EXPECT_EQ(OriginalPayloadTarget<const char>(text->value), g_embeddedCreditsText);
  EXPECT_EQ(std::count(g_embeddedCreditsText, g_embeddedCreditsText + strlen(g_embeddedCreditsText), '\n'), 12);
  EXPECT_STREQ(Caption(g_creditsUiRoot, 99), "OK");
  Click(g_creditsUiRoot, 99);
  EXPECT_EQ(g_activePanelRoot, g_mainMenuUiRoot);
}

TEST_F(Credits, TheViewPublishesEachNameOnEnteringAndItsVariantOnPressing) {
  InitializeCreditsView(nullptr);
  EXPECT_EQ(g_activeViewId, kViewCredits);
  EXPECT_EQ(g_teardownViewCallback, TeardownCreditsView);
  EXPECT_EQ(g_updateViewCallback, NoOpCallback);
  ASSERT_TRUE(IsOpen(g_creditsViewRoot));
  EXPECT_EQ(g_targetPalette[7] & 0xffffff, 0x403020u);  // red, green, blue in the entry's bytes
  for (int32_t id = 1; id <= 9; ++id) {
    Send(g_creditsViewRoot, kUiEventEnter, id);
    EXPECT_STREQ(g_tooltipTextBuffer, kCreditsActiveText[id - 1]) << id;
    Send(g_creditsViewRoot, kUiEventPressed, id);
    EXPECT_STREQ(g_tooltipTextBuffer, kCreditsHoverText[id - 1]) << id;
    EXPECT_STRNE(kCreditsActiveText[id - 1], kCreditsHoverText[id - 1]);
  }
  strcpy(g_tooltipTextBuffer, "unchanged");
  Send(g_creditsViewRoot, kUiEventEnter, 10);
  Send(g_creditsViewRoot, kUiEventPressed, 10);
  Send(g_creditsViewRoot, kUiEventReleased, 3);
  EXPECT_STREQ(g_tooltipTextBuffer, "unchanged");
  TeardownCreditsView(nullptr);
  EXPECT_FALSE(IsOpen(g_creditsViewRoot));
}

TEST_F(Credits, WithoutItsLayoutTheViewBuildsNoWindow) {
  ASSERT_EQ(unlink(kCreditsLayoutPath), 0);
  InitializeCreditsView(nullptr);
  EXPECT_EQ(g_creditsViewRoot, nullptr);
  EXPECT_EQ(g_activeViewId, kViewCredits);
}

TEST_F(Credits, ASavedGameNamingTheViewEntersItAfterTheMenusTeardown) {
  OpenMenu();  // the start-up menu's load panel restores the game
  // What the reader does before it enters the saved view.
  g_teardownViewCallback(nullptr);
  g_teardownViewCallback = nullptr;
  g_targetFrameRate = 20;
  g_presentationFlags = kPresentationCampaignActive | kPresentationRestoring;
  BindDevicePalette(0x00ffffff);
  HANDLE worker = StartPaletteWorkerThread();
  ASSERT_NE(worker, nullptr);
  EnterOriginalUiLock();
  InitializeCreditsView(nullptr);
  LeaveOriginalUiLock();

  EXPECT_EQ(g_activeViewId, kViewCredits);
  EXPECT_EQ(g_activeSimState, 0u);
  EXPECT_EQ(g_targetFrameRate, 20u) << "the frame rate is the previous view's";
  EXPECT_EQ(g_teardownViewCallback, TeardownCreditsView);
  EXPECT_EQ(g_mainMenuUiRoot, nullptr);
  ASSERT_TRUE(IsOpen(g_creditsViewRoot));
  EXPECT_EQ(__atomic_load_n(&g_presentationFlags, __ATOMIC_ACQUIRE) & (kPresentationCampaignActive | kPresentationRestoring),
            kPresentationCampaignActive | kPresentationRestoring)
      << "the reader clears the restoring flag itself";
  WaitForOriginalPaletteTransition();
  EXPECT_EQ(g_currentPalette[7] & 0xffffff, 0x403020u) << "faded in to the credits palette";
  Send(g_creditsViewRoot, kUiEventEnter, 4);
  EXPECT_STREQ(g_tooltipTextBuffer, kCreditsActiveText[3]);

  __atomic_or_fetch(&g_presentationFlags, kPresentationQuitting, __ATOMIC_ACQ_REL);
  while (WaitForSingleObject(worker, 10) == WAIT_TIMEOUT) ResumeOriginalPaletteWorker();
  CloseHandle(worker);
}

}  // namespace
