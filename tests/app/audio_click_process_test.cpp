// The start-up menu's click on the demo tree (the route of
// child_game_driver.h): the engine starts on the dummy device with the
// game assets, and a press on Options plays click entry 3.
#include "child_game_driver.h"

#include <gtest/gtest.h>

#include "audio/image_vars.h"
#include "platform/window_messages.h"
#include "runtime/log.h"

namespace {

using namespace child_game;

constexpr char kChild[] = "AudioClickProcess.Child";
constexpr char kModeVariable[] = "SM_AUDIO_CLICK_PROCESS_CHILD";
constexpr int32_t kAcceptedClick = 3;

void Drive(std::string) {
  if (!WaitFor([] { return Settled(kViewStartupMenu) && IsOpen(g_mainMenuUiRoot); })) {
    ReferenceLog("audio test: the menu never faded in");
    return;
  }
  Focus();
  ReferenceLog("audio test: engine %s", g_audioEnabled != 0 ? "up" : "down");
  if (ClickControl(g_mainMenuUiRoot, 4) &&
      WaitFor([] { return FindOriginalPlayingSoundSlot(g_uiClickSounds, kAcceptedClick) != nullptr; }))
    ReferenceLog("audio test: click entry 3 playing");
  PostMessageA(g_uiRenderContext->window, WM_CLOSE, 0, 0);
}

}  // namespace

TEST(AudioClickProcess, Child) {
  const char* mode = getenv(kModeVariable);
  if (mode == nullptr) GTEST_SKIP() << "runs as the child of the other AudioClickProcess test";
  RunChildGame(Drive, mode);
}

TEST(AudioClickProcess, APressOnOptionsPlaysTheAcceptedClick) {
  ChildRun run = RunChild(kChild, kModeVariable, "click");
  EXPECT_TRUE(run.result.exited) << run.result.standardError;
  EXPECT_EQ(run.result.exitCode, 0);
  EXPECT_TRUE(Has(run.log, "audio test: engine up"));
  EXPECT_TRUE(Has(run.log, "audio test: click entry 3 playing"));
}
