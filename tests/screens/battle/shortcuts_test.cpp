// The window procedure's messages and the game's shortcut table: quitting
// once, the held keys across an application switch, game speed, overview
// scale, unit cycling, pause and Esc in the start-up menu.
#include "shell/shortcuts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "audio/image_vars.h"
#include "entity/image_vars.h"
#include "frontend/game_assets.h"
#include "gfx/control.h"
#include "gfx/control_destroy.h"
#include "gfx/presentation_flags.h"
#include "gfx/ui_root.h"
#include "gfx/ui_root_window.h"
#include "os/handle.h"
#include "os/process_priority.h"
#include "screens/battle/battle_registered.h"
#include "screens/battle/image_vars.h"
#include "shell/image_vars.h"
#include "shell/shell_fixture.h"
#include "shell/window_procedure.h"
#include "ships/ship.h"
#include "world/image_vars.h"

namespace {

constexpr uint32_t kF1 = 0x70, kF3 = 0x72, kF5 = 0x74, kF6 = 0x75, kF7 = 0x76, kF8 = 0x77;
constexpr uint32_t kNumpadPlus = 0x6B, kNumpadMinus = 0x6D;

int g_releases;
void CountRelease(const char* step) {
  if (std::string(step) == "workers joined") ++g_releases;
}

LRESULT Send(UINT message, WPARAM wParam = 0) { return OriginalWindowProcedure004e9930(nullptr, message, wParam, 0); }

class ShortcutTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    RegisterBattleForTest();
    g_heldShortcutKeys = g_heldShortcutKeysHigh = 0;
    g_gameSpeedLevel = 1;
    g_activeViewId = kViewCaribbeanMap;
    g_activeSimState = kSimWorld;
    g_overviewScale = 512;
    g_terrainOverviewDirty = 0;
    memset(g_landingGroupKinds, 0xff, sizeof g_landingGroupKinds);
  }
  void TearDown() override {
    if (g_pausedMessageRoot != nullptr) DestroyOriginalControlRoot(g_pausedMessageRoot);
    g_pausedMessageRoot = nullptr;
    g_audioEnabled = 0;
    ForgetBattleForTest();
    ShellTest::TearDown();
  }
};

TEST_F(ShortcutTest, ASecondCloseDoesNotReleaseTheAssetsAgain) {
  SetGameAssetStepObserverForTest(CountRelease);
  g_releases = 0;
  Send(WM_CLOSE);
  Send(WM_CLOSE);
  Send(WM_DESTROY);
  SetGameAssetStepObserverForTest(nullptr);
  EXPECT_EQ(g_releases, 1);
  EXPECT_NE(g_presentationFlags & kPresentationQuitting, 0u);
}

TEST_F(ShortcutTest, AnApplicationSwitchClearsEveryHeldKeyAndKeepsThePriorityClass) {
  for (uint32_t key : {uint32_t{VK_TAB}, uint32_t{VK_SHIFT}, uint32_t{VK_CONTROL}, 0x25u, 0x26u, 0x27u, 0x28u})
    HandleOriginalGameShortcut(key);
  EXPECT_EQ(g_heldShortcutKeys, 0xbfu);
  g_heldShortcutKeysHigh = 7;
  ReleaseOriginalGameShortcut(VK_SHIFT);
  EXPECT_EQ(g_heldShortcutKeys, 0xbeu);

  ASSERT_TRUE(SetPriorityClass(GetCurrentProcess(), HIGH_PRIORITY_CLASS));
  Send(WM_ACTIVATEAPP, 0);
  EXPECT_NE(g_presentationFlags & kPresentationInactive, 0u);
  EXPECT_EQ(GetPriorityClass(GetCurrentProcess()), IDLE_PRIORITY_CLASS);
  EXPECT_EQ(g_heldShortcutKeys, 0xbeu) << "a key released while inactive never arrives";
  Send(WM_ACTIVATEAPP, 1);
  EXPECT_EQ(g_presentationFlags & kPresentationInactive, 0u);
  EXPECT_EQ(GetPriorityClass(GetCurrentProcess()), HIGH_PRIORITY_CLASS);
  EXPECT_EQ(g_heldShortcutKeys, 0u);
  EXPECT_EQ(g_heldShortcutKeysHigh, 0u);
  SetPriorityClass(GetCurrentProcess(), NORMAL_PRIORITY_CLASS);
}

TEST_F(ShortcutTest, TheMixerSnapshotsSwapTheLinesWithTheDesktops) {
  DirectDrawContext context{};
  context.width = 800;
  context.height = 600;
  g_uiRenderContext = &context;
  g_mixerModelLines = OriginalDefaultMixerModel();
  SetOriginalMixer1008Volume(20);  // the desktop's
  SetOriginalMixer1008And1004Mute(0);
  CaptureOriginalMixerSnapshotB();
  SetOriginalMixer1008Volume(200);  // the game's
  SetOriginalMixer1008And1004Mute(1);
  Send(WM_ACTIVATEAPP, 0);
  EXPECT_EQ(ReadOriginalMixer1008Volume(), 20);
  EXPECT_EQ(ReadOriginalMixer1008And1004Mute(), 0);
  SetOriginalMixer1008Volume(33);  // the desktop changed it meanwhile
  Send(WM_ACTIVATEAPP, 1);
  EXPECT_EQ(ReadOriginalMixer1008Volume(), 200);
  EXPECT_EQ(ReadOriginalMixer1008And1004Mute(), 1);
  EXPECT_NE(g_presentationFlags & kPresentationPaletteReapply, 0u);
  EXPECT_EQ(g_mixerSnapshotBVolume1008, 33) << "the desktop's newest settings";
  g_uiRenderContext = nullptr;
}

TEST_F(ShortcutTest, MessagesWithFixedAnswers) {
  EXPECT_EQ(Send(0x0084), 1);  // WM_NCHITTEST
  EXPECT_EQ(Send(WM_SETCURSOR), 1);
  EXPECT_EQ(Send(WM_KILLFOCUS), 1);
}

TEST_F(ShortcutTest, GameSpeedDoublesToSixtyFourAndHalvesToOneOutsideTheVoyage) {
  struct {
    uint32_t view, key, from, expected;
    bool paused;
  } cases[] = {
      {kViewCaribbeanMap, kF8, 32, 64, false}, {kViewCaribbeanMap, kF8, 64, 64, false},
      {kViewCaribbeanMap, kF7, 1, 1, false},   {kViewCaribbeanMap, kF7, 8, 4, false},
      {kViewVoyage, kF8, 32, 32, false},       {kViewVoyage, kF7, 64, 64, false},
      {kViewBattle, kF8, 2, 2, true},
  };
  for (auto c : cases) {
    g_activeViewId = c.view;
    g_gameSpeedLevel = c.from;
    g_presentationFlags = c.paused ? kPresentationPaused : 0;
    HandleOriginalGameShortcut(c.key);
    EXPECT_EQ(g_gameSpeedLevel, c.expected) << c.view << " " << c.key << " " << c.from;
  }
}

TEST_F(ShortcutTest, TheOverviewScaleStaysBetween256And1024InBattleOnly) {
  struct {
    uint32_t key, simState;
    int32_t from, expected;
  } cases[] = {
      {kNumpadPlus, kSimBattle, 256, 256},  {kNumpadMinus, kSimBattle, 1024, 1024},
      {kNumpadPlus, kSimBattle, 1024, 512}, {kNumpadMinus, kSimBattle, 256, 512},
      {kNumpadPlus, kSimWorld, 1024, 1024},
  };
  for (auto c : cases) {
    g_activeSimState = c.simState;
    g_overviewScale = c.from;
    g_terrainOverviewDirty = 0;
    g_cameraOriginX = 100;
    HandleOriginalGameShortcut(c.key);
    EXPECT_EQ(g_overviewScale, c.expected) << c.key << " " << c.from;
    bool changed = c.from != c.expected;
    EXPECT_EQ(g_terrainOverviewDirty, changed ? 1 : 0);
    EXPECT_EQ(g_cameraOriginX, changed ? 99 : 100);
  }
}

TEST_F(ShortcutTest, ShiftF3CyclesOnlyALandingGroupKindInBattleAndNeverOpensLoad) {
  g_landingGroupKinds[5] = 2;
  EXPECT_EQ(HasOriginalShortcutByte(2), 1);
  EXPECT_EQ(HasOriginalShortcutByte(3), 0);
  g_heldShortcutKeys = kHeldShift;
  g_presentationFlags = kPresentationCampaignActive;
  // The unit cycling is a first version that changes nothing yet, and without
  // a display context the log book does not open; what must not happen is
  // the Load panel's speed and state changes.
  g_activeViewId = kViewCaribbeanMap;
  HandleOriginalGameShortcut(kF3);
  EXPECT_EQ(g_presentationFlags, kPresentationCampaignActive);
  g_heldShortcutKeys = 0;
  EXPECT_EQ(HandleOriginalGameShortcut(kF1), 1);
}

TEST_F(ShortcutTest, KeysOutsideNineTo123DoNothing) {
  for (uint32_t key : {0u, 8u, 124u, 0xA0u, 0x1000u}) {
    g_gameSpeedLevel = 4;
    EXPECT_EQ(HandleOriginalGameShortcut(key), 0);
    EXPECT_EQ(g_heldShortcutKeys, 0u);
  }
}

TEST_F(ShortcutTest, VolumeKeysWorkWhilePausedWithCtrlOnTheEffects) {
  g_audioEnabled = 1;
  AudioGameServices soundOn{};
  soundOn.musicEnabled = [] { return 1; };
  SetAudioGameServices(soundOn);
  g_presentationFlags = kPresentationPaused;
  g_musicVolumeTarget = g_musicVolumeCached = 9800;
  g_effectsVolume = 1000;
  g_effectsVolumeLevel = 1200;
  HandleOriginalGameShortcut(kF6);
  EXPECT_EQ(g_musicVolumeTarget, 9999);
  EXPECT_EQ(g_musicVolumeCached, 9999);
  HandleOriginalGameShortcut(kF5);
  EXPECT_EQ(g_musicVolumeTarget, 9499);
  g_heldShortcutKeys = kHeldCtrl;
  HandleOriginalGameShortcut(kF6);
  EXPECT_EQ(g_effectsVolume, 1500) << "back to the options value, overshooting by less than a step";
  HandleOriginalGameShortcut(kF6);
  EXPECT_EQ(g_effectsVolume, 1500);
  EXPECT_EQ(g_effectsVolumeLevel, 1500);
  for (int i = 0; i < 4; ++i) HandleOriginalGameShortcut(kF5);
  EXPECT_EQ(g_effectsVolume, 0);
  SetAudioGameServices({});
  g_effectsVolume = 1000;
  HandleOriginalGameShortcut(kF6);
  EXPECT_EQ(g_effectsVolume, 1000) << "nothing with the sound switch off";
}

TEST_F(ShortcutTest, ReputationBytesStepByTheRateWithinOneStepAnd255) {
  og_alias_g_shipReputationRate = 40;
  OriginalShip ship{};
  ship.sailSetting = 230;
  IncreaseOriginalShipReputationByte(&ship, 1, 1);
  EXPECT_EQ(ship.sailSetting, 255);
  EXPECT_EQ(ship.sailOverride, 0);
  ship.sailOverride = 70;
  DecreaseOriginalShipReputationByte(&ship, 1, 0);
  EXPECT_EQ(ship.sailOverride, 40) << "the floor is one step";
  IncreaseOriginalShipReputationByte(&ship, 2, 0);
  EXPECT_EQ(ship.sailOverride, 120);
}

TEST_F(ShortcutTest, UpInBattleStepsTheSingleSelectedShip) {
  og_alias_g_shipReputationRate = 10;
  OriginalShip ship{};
  ship.header.entityClass = 1;
  g_selectedEntity = &ship.header;
  g_activeViewId = kViewBattle;
  g_presentationFlags = kPresentationSingleSelection;
  HandleOriginalGameShortcut(0x26);
  EXPECT_EQ(ship.sailSetting, 10);
  g_presentationFlags |= kPresentationPaused;
  HandleOriginalGameShortcut(0x26);
  EXPECT_EQ(ship.sailSetting, 10);
  EXPECT_EQ(g_heldShortcutKeys, kHeldUp) << "the bit is set in every case";
  g_selectedEntity = nullptr;
}

}  // namespace
