// The start-up menu's view and its main windows, driven by event records
// sent to the roots: which panel the menu opens on, the backdrop's version
// text, the defaults each main menu draws afresh, the quit prompt's keys
// and height, and each panel's leave button.
#include "frontend/startup_menu.h"

#include <gtest/gtest.h>

#include <string>

#include "audio/image_vars.h"
#include "frontend/image_vars.h"
#include "frontend/startup_menu_fixture.h"
#include "gfx/control_event.h"
#include "gfx/ui_root.h"
#include "os/user_name.h"
#include "platform/replay/recorded_hooks.h"
#include "platform/user_types.h"
#include "platform/window_messages.h"
#include "runtime/random.h"
#include "ships/image_vars.h"
#include "ships/ship_names.h"
#include "world/image_vars.h"

namespace {

std::string UserName() {
  char name[64];
  return OsGetUserName(name, sizeof name) ? name : "";
}

// The messages waiting in the queue, emptied.
std::vector<UINT> TakeMessages() {
  std::vector<UINT> messages;
  MSG message;
  while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) messages.push_back(message.message);
  return messages;
}

TEST_F(StartupMenuTest, TheFirstMenuOpensOnTheMainMenuALaterOneOnTheHallOfFame) {
  struct Row {
    uint32_t state;
    OriginalUiRoot** panel;
  } rows[] = {{kCareerStateFirstStart, &g_mainMenuUiRoot}, {kCareerStateNone, &g_hallOfFameUiRoot}};
  for (const Row& row : rows) {
    g_endgameOutcomeState = row.state;
    OpenMenu();
    EXPECT_EQ(g_activePanelRoot, *row.panel) << row.state;
    EXPECT_TRUE(IsOpen(*row.panel));
    EXPECT_TRUE(IsOpen(g_currentUiRoot));
    EXPECT_FALSE(IsOpen(g_stdMessageUiRoot));
    EXPECT_EQ(g_activeViewId, kViewStartupMenu);
    EXPECT_EQ(g_activeSimState, kSimStopped);
    EXPECT_EQ(g_targetFrameRate, kStartupMenuFrameRate);
    EXPECT_EQ(g_teardownViewCallback, TeardownStartupMenuView);
    EXPECT_EQ(g_updateViewCallback, NoOpCallback);
    EXPECT_NE(g_presentationFlags & kPresentationNoSave, 0u);
    EXPECT_EQ(g_tooltipFontStyle, 1u);
    EXPECT_NE(context_.fontTable, nullptr);
    EXPECT_STREQ(g_primaryAudioPath, kStartupMusicPath);
    EXPECT_EQ(g_primaryAudioLooping, 1);
    TeardownStartupMenuView(nullptr);
    g_teardownViewCallback = nullptr;
    EXPECT_EQ(g_endgameOutcomeState, kCareerStateRunning);
    EXPECT_EQ(g_activePanelRoot, nullptr);
    EXPECT_EQ(g_mainMenuUiRoot, nullptr);
    EXPECT_EQ(g_startupSpriteBundle, nullptr);
    EXPECT_EQ(context_.fontTable, nullptr);
    EXPECT_STREQ(g_primaryAudioPath, "");
  }
}

TEST_F(StartupMenuTest, WithoutTheLayoutTheViewHasNoWindows) {
  ASSERT_EQ(unlink("gfx/su/su.qxt"), 0);
  UpdateEndGameTransition(nullptr);
  EXPECT_EQ(g_mainMenuUiRoot, nullptr);
  EXPECT_EQ(g_activePanelRoot, nullptr);
  EXPECT_EQ(g_activeViewId, kViewStartupMenu);
}

TEST_F(StartupMenuTest, TheBackdropShowsEntry8Frame3AndTheVersionText) {
  OpenMenu();
  auto* frames = static_cast<OriginalSpriteFrame*>(g_startupSpriteBundle->entries[8].frames);
  OriginalControlNode* picture = Control(g_currentUiRoot, 1);
  for (uint32_t payload : picture->visualPayloads) EXPECT_EQ(payload, OriginalPayloadOf(frames + 3));
  OriginalControlNode* client = FindOriginalRootClient(g_currentUiRoot);
  OriginalControlNode* version = client->firstChild->prev;
  EXPECT_STREQ(OriginalPayloadTarget<const char>(version->value), "V1 P7");
  EXPECT_EQ(version->flags & (kControlTextBuffer | kControlCentreX | kControlCentreY | 0xf000000u),
            kControlTextBuffer | kControlCentreX | kControlCentreY | 5u << 24);
  EXPECT_EQ(version->left, 700);
  EXPECT_EQ(version->right, 799);
  EXPECT_EQ(version->bottom, 50);
}

TEST_F(StartupMenuTest, EveryMainMenuDrawsAFreshFlagshipNameAndKeepsTheUserName) {
  for (uint32_t seed : {3u, 77u}) {
    OriginalSrand(seed);
    int32_t draw = OriginalRand();
    OriginalSrand(seed);
    if (g_mainMenuUiRoot == nullptr)
      OpenMenu();
    else
      ActivateOriginalControlRoot(g_mainMenuUiRoot, kPlaceLayout);
    const StartupDefaultsRecord& d = og_alias_g_startupDefaults;
    EXPECT_STREQ(d.flagshipName, g_shipNamesGeneric[draw & 63]) << seed;
    EXPECT_EQ(std::string(d.captainName), UserName());
    EXPECT_EQ(d.startYear, 1625);
    EXPECT_EQ(d.startTown, og_alias_g_defaultStartPortIndex);
    EXPECT_EQ(d.flagshipClass, og_alias_g_defaultStartingShipClass);
  }
  EXPECT_STREQ(Caption(g_mainMenuUiRoot, 1), "New Game");
  EXPECT_STREQ(Caption(g_mainMenuUiRoot, 3), "Quit");
}

// Mended: a tuning year outside the panel's range is held at its ends.
TEST_F(StartupMenuTest, TheTuningStartYearIsHeldToThePanelsRange) {
  struct Row {
    uint16_t expected;
    int32_t tuning;
  } rows[] = {{1625, 1600}, {1720, 1800}, {1650, 1650}, {1625, -5}, {1625, 0x10000 + 1000}};
  for (const Row& row : rows) {
    og_alias_g_defaultStartYear = row.tuning;
    ResetOriginalStartupDefaults();
    EXPECT_EQ(og_alias_g_startupDefaults.startYear, row.expected) << row.tuning;
  }
}

TEST_F(StartupMenuTest, MainMenuButtonsOpenTheirPanelsAndQuitOpensThePromptOverIt) {
  OpenMenu();
  struct Row {
    int32_t id;
    OriginalUiRoot** panel;
  } rows[] = {{1, &g_newGameUiRoot}, {2, &g_loadGameUiRoot}, {4, &g_optionsUiRoot}};
  for (const Row& row : rows) {
    SwitchOriginalStartupPanel(g_mainMenuUiRoot);
    Click(g_mainMenuUiRoot, row.id);
    EXPECT_EQ(g_activePanelRoot, *row.panel) << row.id;
    EXPECT_FALSE(IsOpen(g_mainMenuUiRoot)) << row.id;
  }
  SwitchOriginalStartupPanel(g_mainMenuUiRoot);
  Click(g_mainMenuUiRoot, 3);
  EXPECT_TRUE(IsOpen(g_stdMessageUiRoot));
  EXPECT_EQ(g_activePanelRoot, g_mainMenuUiRoot);
  EXPECT_NE(g_mainMenuUiRoot->flags & kRootInputBlocked, 0u);
}

TEST_F(StartupMenuTest, QuitPromptKeys) {
  OpenMenu();
  struct Row {
    const char* outcome;
    uint32_t key;
  } rows[] = {{"quit", VK_RETURN}, {"quit", 'Y'}, {"close", VK_ESCAPE}, {"close", 'N'},
              {"none", 'A'},       {"none", ' '}, {"none", VK_TAB}};
  for (const Row& row : rows) {
    TakeMessages();
    ActivateOriginalControlRoot(g_stdMessageUiRoot, kPlaceCentred);
    DispatchOriginalControlEvent(g_stdMessageUiRoot, nullptr, kUiEventKey, row.key);
    std::string outcome = IsOpen(g_stdMessageUiRoot) ? "none" : "close";
    std::vector<UINT> messages = TakeMessages();
    if (messages == std::vector<UINT>{WM_DESTROY})
      outcome = outcome == "close" ? "quit" : "posted but open";
    else if (!messages.empty())
      outcome = "other messages";
    EXPECT_EQ(outcome, row.outcome) << row.key;
    bool open = IsOpen(g_stdMessageUiRoot);
    EXPECT_EQ((g_mainMenuUiRoot->flags & kRootInputBlocked) != 0, open) << row.key;
    if (open) CloseOriginalControlRoot(g_stdMessageUiRoot);
  }
}

TEST_F(StartupMenuTest, QuitPromptHeightFollowsItsMessageWithAtLeast93Rows) {
  OpenMenu();
  ActivateOriginalControlRoot(g_stdMessageUiRoot, kPlaceCentred);
  EXPECT_STREQ(OriginalPayloadTarget<const char>(Control(g_stdMessageUiRoot, 2)->value), kQuitPromptMessage);
  EXPECT_STREQ(Caption(g_stdMessageUiRoot, 3), "Yes");
  EXPECT_STREQ(Caption(g_stdMessageUiRoot, 4), "No");
  OriginalControlNode* message = Control(g_stdMessageUiRoot, 2);
  int32_t height = MeasureOriginalQuitPromptHeight(message, kQuitPromptMessage);
  EXPECT_EQ(height, kQuitPromptMinimumHeight);
  EXPECT_EQ(g_stdMessageUiRoot->top, (600 - 93 - 8) / 2);
  EXPECT_EQ(g_stdMessageUiRoot->bottom, g_stdMessageUiRoot->top + 93 + 7);
  std::string longer;
  for (int i = 0; i < 20; ++i) longer += "Are you quite sure? ";
  int32_t tall = MeasureOriginalQuitPromptHeight(message, longer.c_str());
  EXPECT_GT(tall, kQuitPromptMinimumHeight);
  // Twelve-row glyphs: the text's wrapped height plus 42.
  EXPECT_EQ((tall - 42) % 12, 0);
}

TEST_F(StartupMenuTest, YesShowsTheBusyPointerPostsWmDestroyAndClosesThePrompt) {
  OpenMenu();
  TakeMessages();
  ActivateOriginalControlRoot(g_stdMessageUiRoot, kPlaceCentred);
  Click(g_stdMessageUiRoot, 3);
  EXPECT_EQ(TakeMessages(), std::vector<UINT>{WM_DESTROY});
  EXPECT_FALSE(IsOpen(g_stdMessageUiRoot));
  EXPECT_EQ(g_mainMenuUiRoot->flags & kRootInputBlocked, 0u);
}

TEST_F(StartupMenuTest, EachPanelLeadsOnFromItsLeaveButton) {
  g_endgameOutcomeState = kCareerStateNone;
  OpenMenu();
  struct Row {
    OriginalUiRoot** panel;
    int32_t leave;
    const char* caption;
    OriginalUiRoot** next;
    int32_t other;
  } rows[] = {{&g_hallOfFameUiRoot, 99, "OK", &g_creditsUiRoot, 1},
              {&g_creditsUiRoot, 99, "OK", &g_mainMenuUiRoot, 1},
              {&g_loadGameUiRoot, 100, "Main Menu", &g_mainMenuUiRoot, 99},
              {&g_optionsUiRoot, 99, "Main Menu", &g_mainMenuUiRoot, 3}};
  for (const Row& row : rows) {
    SwitchOriginalStartupPanel(*row.panel);
    EXPECT_STREQ(Caption(*row.panel, row.leave), row.caption);
    Click(*row.panel, row.other);  // nothing
    EXPECT_EQ(g_activePanelRoot, *row.panel);
    Click(*row.panel, row.leave);
    EXPECT_EQ(g_activePanelRoot, *row.next);
    EXPECT_FALSE(IsOpen(*row.panel));
  }
}

TEST(StartupTables, GenericShipNamesAndSharedLabels) {
  for (uint32_t i = 0; i < kShipNamesGenericCount; ++i) {
    ASSERT_NE(g_shipNamesGeneric[i], nullptr) << i;
    size_t length = strlen(g_shipNamesGeneric[i]);
    EXPECT_TRUE(length > 0 && length <= 32) << i;
  }
  const char* ends[] = {"Retired", "Killed", "Voted Out", "Hanged"};
  for (uint32_t state = kCareerEndRetired; state <= kCareerEndHanged; ++state)
    EXPECT_STREQ(g_sharedLabelStrings[state], ends[state - kCareerEndRetired]);
  EXPECT_STREQ(g_sharedLabelStrings[19], "On");
  EXPECT_STREQ(g_sharedLabelStrings[20], "Off");
}

}  // namespace
