// The music on the demo tree (the route of child_game_driver.h): the
// faded-in start-up menu plays its tune as a stream; New Game and Begin
// fade it out and release it, and the settled map plays its own.
#include <gtest/gtest.h>

#include <cstring>

#include "audio/image_vars.h"
#include "child_game_driver.h"
#include "frontend/startup_menu.h"
#include "platform/window_messages.h"
#include "runtime/log.h"

namespace {

using namespace child_game;

constexpr char kChild[] = "MusicProcess.Child";
constexpr char kModeVariable[] = "SM_MUSIC_PROCESS_CHILD";

// The music's globals are the game fiber's: they are read under the UI lock.
bool MusicPlays() {
  return Locked([] {
    return g_primaryAudioStreamActive == 1 && IsOriginalAudioStreamPlaying(g_audioEngineOwner, g_primaryAudioStreamId);
  });
}
int32_t MusicId() {
  return Locked([] { return g_primaryAudioStreamId; });
}

void Drive(std::string) {
  if (!WaitFor([] { return Settled(kViewStartupMenu) && IsOpen(g_mainMenuUiRoot); })) return;
  Focus();
  int32_t menuMusic = MusicId();
  if (WaitFor(MusicPlays) && Locked([] { return strcmp(g_primaryAudioPath, kStartupMusicPath) == 0; }))
    ReferenceLog("music test: the menu's tune plays");
  if (!ClickControl(g_mainMenuUiRoot, 1) || !WaitFor([] { return IsOpen(g_newGameUiRoot); })) return;
  for (int i = 0; i < 64; ++i) Key(SDL_SCANCODE_BACKSPACE);
  TypeLetters("anne");
  if (!WaitFor([] { return strcmp(FindOriginalRootControl(g_newGameUiRoot, 3)->caption, "anne") == 0; })) return;
  ClickControl(g_newGameUiRoot, 15);
  if (!WaitFor([] { return Settled(kViewCaribbeanMap); })) return;
  if (Locked([&] { return FindOriginalAudioStream(g_audioEngineOwner, menuMusic) == nullptr; }))
    ReferenceLog("music test: the menu's stream is gone");
  if (WaitFor(MusicPlays) &&
      Locked([&] { return g_primaryAudioStreamId != menuMusic && g_musicVolumeCached == g_musicVolumeTarget; }))
    ReferenceLog("music test: the map's tune plays");
  PostMessageA(g_uiRenderContext->window, WM_CLOSE, 0, 0);
}

}  // namespace

TEST(MusicProcess, Child) {
  const char* mode = getenv(kModeVariable);
  if (mode == nullptr) GTEST_SKIP() << "runs as the child of the other MusicProcess test";
  RunChildGame(Drive, mode);
}

TEST(MusicProcess, TheMenuTuneGivesWayToTheMapsOnANewGame) {
  ChildRun run = RunChild(kChild, kModeVariable, "music");
  EXPECT_TRUE(run.result.exited) << run.result.standardError;
  EXPECT_EQ(run.result.exitCode, 0);
  EXPECT_TRUE(Has(run.log, "music test: the menu's tune plays"));
  EXPECT_TRUE(Has(run.log, "music test: the menu's stream is gone"));
  EXPECT_TRUE(Has(run.log, "music test: the map's tune plays"));
  for (const std::string& line : run.log) {
    EXPECT_EQ(line.find("not streamed"), std::string::npos) << line;
    EXPECT_EQ(line.find("audio: Audio/"), std::string::npos) << line;
  }
}
