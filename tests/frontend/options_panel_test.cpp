// The start-up options panel: sliders start from the settings, the volume
// sliders' levels (the ambient level three quarters of the effects), the
// music switch restarting the last track, frame lock at once, detail and
// speeds on leaving, the options file written then, and the speech sample:
// one adviser clip drawn from the table in place of the playing one.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include "audio/image_vars.h"
#include "fixtures/options_writer.h"
#include "frontend/image_vars.h"
#include "frontend/options_file.h"
#include "frontend/options_settings.h"
#include "frontend/startup_menu.h"
#include "frontend/startup_menu_fixture.h"
#include "runtime/random.h"
#include "shell/movie_queue.h"
#include "world/image_vars.h"

namespace {

class OptionsPanel : public StartupMenuTest {
 protected:
  void SetUp() override {
    StartupMenuTest::SetUp();
    g_presentationFlags |= kPresentationDetailMedium | kPresentationFrameLock;
    og_alias_g_scrollSpeedSetting = 512;
    og_alias_g_messageSpeed = 2;
    og_alias_g_musicEnabled = 1;
    g_musicVolumeCached = g_musicVolumeTarget = 5000;
    g_effectsVolume = g_effectsVolumeLevel = 2500;
    g_speechVolume = g_speechVolumeLevel = 10000;
    OpenMenu();
    SwitchOriginalStartupPanel(g_optionsUiRoot);
    panel_ = g_optionsUiRoot;
  }
  void Move(int32_t slider, uint32_t step) {
    Control(panel_, slider)->value = step;
    Press(panel_, slider);
  }
  uint32_t Step(int32_t slider) { return Control(panel_, slider)->value; }
  OriginalUiRoot* panel_ = nullptr;
};

TEST_F(OptionsPanel, SlidersStartFromTheSettingsAndAreBuiltOnce) {
  struct Case {
    int32_t id;
    uint32_t step;
  } cases[] = {{4, 1}, {10, 7}, {14, 1}, {18, 128}, {20, 64}, {22, 255}};  // 10,000 is step 256, held to the last
  for (const Case& c : cases) {
    EXPECT_EQ(Step(c.id), c.step) << c.id;
    EXPECT_EQ(Control(panel_, c.id)->childCount, 2) << c.id;
  }
  EXPECT_STREQ(Caption(panel_, 6), "On");
  EXPECT_STREQ(Caption(panel_, 16), "On");
  EXPECT_STREQ(Caption(panel_, 3), "Graphical Detail");
  OriginalControlNode* thumb = Control(panel_, 10)->firstChild->next;
  EXPECT_EQ(thumb->visualPayloads[0], StartupFramePayload(6, 0));
  EXPECT_NE(thumb->visualPayloads[0], 0u);
  SwitchOriginalStartupPanel(g_mainMenuUiRoot);
  SwitchOriginalStartupPanel(g_optionsUiRoot);
  EXPECT_EQ(Control(panel_, 10)->childCount, 2);
  EXPECT_EQ(Control(panel_, 10)->firstChild->next, thumb);
}

TEST_F(OptionsPanel, VolumeSlidersSetTheirLevels) {
  Move(20, 255);
  EXPECT_EQ(g_effectsVolume, 9960);
  EXPECT_EQ(g_effectsVolumeLevel, 9960);
  EXPECT_EQ(g_ambientEffectsVolumeLevel, 7470);
  EXPECT_EQ(g_musicVolumeLevel, 7470);
  Move(18, 0);
  EXPECT_EQ(g_musicVolumeCached, 0);
  EXPECT_EQ(g_musicVolumeTarget, 0);
  Move(22, 128);
  EXPECT_EQ(g_speechVolume, 5000);
  EXPECT_EQ(g_speechVolumeLevel, 5000);
}

// The engine counts as up without a device, so a request keeps its track
// and plays nothing (the streams' own tests start it).
TEST_F(OptionsPanel, MusicOffAndOnRestartsTheLastTrack) {
  g_audioEnabled = 1;
  RequestOriginalPrimaryAudioStream(kStartupMusicPath, 1);
  g_primaryAudioStreamActive = 1;
  Press(panel_, 16);
  EXPECT_EQ(og_alias_g_musicEnabled, 0);
  EXPECT_EQ(g_primaryAudioStreamActive, 0);
  EXPECT_STREQ(g_primaryAudioPath, kStartupMusicPath);
  EXPECT_STREQ(Caption(panel_, 16), "Off");
  Press(panel_, 15);
  EXPECT_EQ(og_alias_g_musicEnabled, 1);
  EXPECT_STREQ(g_primaryAudioPath, kStartupMusicPath);
  EXPECT_EQ(g_primaryAudioLooping, 1);
  EXPECT_STREQ(Caption(panel_, 16), "On");
  g_audioEnabled = 0;
}

TEST_F(OptionsPanel, FrameLockAtOnceDetailAndSpeedsOnLeavingIntoTheFile) {
  Press(panel_, 5);
  EXPECT_EQ(g_presentationFlags & kPresentationFrameLock, 0u);
  EXPECT_STREQ(Caption(panel_, 6), "Off");
  Move(4, 2);
  Move(10, 0);
  Move(14, 7);
  EXPECT_EQ(g_presentationFlags & kPresentationDetailHigh, 0u) << "detail waits for the leave";
  EXPECT_EQ(og_alias_g_scrollSpeedSetting, 512);
  Click(panel_, 99);
  EXPECT_EQ(g_activePanelRoot, g_mainMenuUiRoot);
  EXPECT_EQ(og_alias_g_scrollSpeedSetting, 64);
  EXPECT_EQ(og_alias_g_messageSpeed, 8);
  EXPECT_NE(g_presentationFlags & kPresentationDetailHigh, 0u);
  EXPECT_NE(g_presentationFlags & kPresentationDetailMedium, 0u);
  OptionsValues expected;
  expected.detailMedium = 1, expected.detailHigh = 1, expected.frameLock = 0;
  expected.scrollSpeed = 64, expected.messageSpeed = 8, expected.musicOn = 1;
  expected.musicVolume = 5000, expected.effectsVolume = 2500, expected.speechVolume = 10000;
  std::ifstream in(kOptionsFilePath, std::ios::binary);
  EXPECT_EQ(std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {}), WriteOptionsFile(expected));

  SwitchOriginalStartupPanel(g_optionsUiRoot);
  Move(10, 15);
  Move(4, 0);
  Click(panel_, 99);
  EXPECT_EQ(og_alias_g_scrollSpeedSetting, 1024);
  EXPECT_EQ(g_presentationFlags & (kPresentationDetailHigh | kPresentationDetailMedium), 0u);
}

TEST_F(OptionsPanel, ReleasingTheSpeechSliderQueuesOneClipOfTheTableInPlaceOfThePlayingOne) {
  const uint32_t savedRand = g_holdrand;
  g_holdrand = 1;
  RequestOriginalQueuedMovie(g_optionsMovieClips[16], 0, 0, nullptr, 0);
  RequestOriginalQueuedMovie(g_optionsMovieClips[5], 0, 0, nullptr, 0);
  ASSERT_EQ(StartOriginalQueuedMovies(), 1);  // the first plays (its file is missing: it stays until a pass)
  ASSERT_NE(g_currentMovie, nullptr);
  const std::set<std::string> table(g_optionsMovieClips, g_optionsMovieClips + kOptionsMovieClipCount);
  std::set<std::string> drawn;
  for (int release = 0; release < 300; ++release) {
    Click(panel_, 22);
    ASSERT_EQ(g_currentMovie, nullptr) << "the playing clip is closed";
    ASSERT_NE(g_movieQueueHead, nullptr);
    ASSERT_EQ(g_movieQueueHead->next, nullptr) << "the queue holds the new clip alone";
    EXPECT_EQ(g_movieQueueHead->slotFlags, kMovieRequestInUse | kMovieRequestHold);
    drawn.insert(reinterpret_cast<const char*>(g_movieQueueHead->path));
  }
  EXPECT_EQ(drawn, table) << "every entry is drawn, the last one too";
  ResetOriginalMovieRequests(1);
  g_holdrand = savedRand;
}

}  // namespace
