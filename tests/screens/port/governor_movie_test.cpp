// The governor movie over the real movie adapter: requests, the worker's
// open and decode steps on the injectable clock, the speech hand-over and
// the picture's copy into the back buffer.
#include "screens/port/governor_movie.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstring>
#include <string>
#include <vector>

#include "audio/image_vars.h"
#include "fixtures/governor_files.h"
#include "platform/smack.h"
#include "runtime/image_vars.h"
#include "screens/port/image_vars.h"
#include "shell/shell_fixture.h"
#include "world/image_vars.h"

namespace {

SmackHandle* Playing() { return static_cast<SmackHandle*>(g_governorMovieHandle); }

class GovernorMovie : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    InitializeCriticalSection(reinterpret_cast<CRITICAL_SECTION*>(g_governorMovieCriticalSection));
    mkdir("video", 0755);
    memset(g_governorMovieFrameBuffer, 0, sizeof g_governorMovieFrameBuffer);
    g_governorMoviePendingPath[0] = g_governorAuxSoundPath[0] = '\0';
    g_governorAuxiliarySoundHandle = -1;
    g_audioEnabled = 0;
    og_alias_g_musicEnabled = 1;
  }
  void TearDown() override {
    if (Playing() != nullptr) SmackClose(Playing());
    g_governorMovieHandle = nullptr;
    g_backBufferSurface = nullptr;
    DeleteCriticalSection(reinterpret_cast<CRITICAL_SECTION*>(g_governorMovieCriticalSection));
    ShellTest::TearDown();
  }
  static void Movie(const std::string& path, const std::vector<uint8_t>& colours, uint32_t width = 160,
                    uint32_t height = 140) {
    Put(path, WriteGovernorMovie(colours, width, height));
  }
  // Worker steps, the clock moving on 10 ms each, until one answers 0.
  static int StepsToIdle() {
    for (int step = 1; step < 1000; ++step) {
      FakeTick() += 10;
      if (UpdateOriginalGovernorMovie() == 0) return step;
    }
    return -1;
  }
  static bool FrameIs(uint8_t colour) {
    for (uint8_t b : g_governorMovieFrameBuffer)
      if (b != colour) return false;
    return true;
  }
};

TEST_F(GovernorMovie, ASecondRequestBeforeTheStepReplacesTheFirst) {
  Movie("video/a.smk", {10, 11, 12});
  Movie("video/b.smk", {20, 21});
  RequestOriginalGovernorMovie("video/a.smk");
  RequestOriginalGovernorMovie("video/b.smk");
  EXPECT_EQ(UpdateOriginalGovernorMovie(), 1);
  ASSERT_NE(Playing(), nullptr);
  EXPECT_EQ(Playing()->game.header[kSmackWordFrames], 2u);
  EXPECT_STREQ(g_governorMoviePendingPath, "");
  EXPECT_GT(StepsToIdle(), 0);
  EXPECT_TRUE(FrameIs(21));
  EXPECT_EQ(Playing(), nullptr);
}

TEST_F(GovernorMovie, AOneFrameMovieShowsItsFrameAndEndsAtTheFirstDecode) {
  Movie("video/one.smk", {5});
  RequestOriginalGovernorMovie("video/one.smk");
  EXPECT_EQ(UpdateOriginalGovernorMovie(), 1);  // opened
  EXPECT_EQ(UpdateOriginalGovernorMovie(), 0);  // decoded and closed
  EXPECT_TRUE(FrameIs(5));
  EXPECT_EQ(Playing(), nullptr);
  EXPECT_EQ(UpdateOriginalGovernorMovie(), 0);
}

TEST_F(GovernorMovie, ARequestWhileOnePlaysWaitsForItsLastFrame) {
  Movie("video/a.smk", {10, 11, 12});
  Movie("video/b.smk", {30});
  RequestOriginalGovernorMovie("video/a.smk");
  ASSERT_EQ(UpdateOriginalGovernorMovie(), 1);
  RequestOriginalGovernorMovie("video/b.smk");
  EXPECT_GT(StepsToIdle(), 0);
  EXPECT_TRUE(FrameIs(12));
  EXPECT_STREQ(g_governorMoviePendingPath, "video/b.smk");
  EXPECT_EQ(UpdateOriginalGovernorMovie(), 1);
  EXPECT_EQ(UpdateOriginalGovernorMovie(), 0);
  EXPECT_TRUE(FrameIs(30));
}

// A missing file, a damaged one, one without frames and one larger than
// the picture.
TEST_F(GovernorMovie, BadMoviesLeaveThePictureOrAreCutToIt) {
  memset(g_governorMovieFrameBuffer, 7, sizeof g_governorMovieFrameBuffer);
  Put("video/junk.smk", std::vector<uint8_t>(300, 0xAB));
  Movie("video/empty.smk", {});
  for (const char* path : {"video/none.smk", "video/junk.smk", "video/empty.smk"}) {
    RequestOriginalGovernorMovie(path);
    EXPECT_EQ(UpdateOriginalGovernorMovie(), 1) << path;
    EXPECT_EQ(Playing(), nullptr) << path;
    EXPECT_STREQ(g_governorMoviePendingPath, "") << path;
    EXPECT_EQ(UpdateOriginalGovernorMovie(), 0) << path;
    EXPECT_TRUE(FrameIs(7)) << path;
  }
  Movie("video/big.smk", {40, 41}, 320, 200);
  RequestOriginalGovernorMovie("video/big.smk");
  EXPECT_GT(StepsToIdle(), 0);
  EXPECT_TRUE(FrameIs(41));
}

TEST_F(GovernorMovie, ALongPathIsCutToThePendingBuffer) {
  std::string path(400, 'p');
  RequestOriginalGovernorMovie(path.c_str());
  EXPECT_EQ(std::string(g_governorMoviePendingPath), path.substr(0, kGovernorMoviePendingBytes - 1));
}

TEST_F(GovernorMovie, SpeechWaitsForAnOpenMovieAndIsConsumedSilentlyWithSoundOff) {
  struct Row {
    int32_t audio;
    uint8_t music;
  };
  for (Row row : {Row{0, 1}, Row{1, 0}, Row{1, 1}}) {
    g_audioEnabled = row.audio;
    og_alias_g_musicEnabled = row.music;
    CopyOriginalGovernorAuxiliaryText("Audio\\Speech\\Pirate\\pir2.wav");
    RequestOriginalGovernorMovie("video/none.smk");
    UpdateOriginalGovernorMovie();
    EXPECT_STREQ(g_governorAuxSoundPath, "Audio\\Speech\\Pirate\\pir2.wav") << "no movie open yet";
    Movie("video/a.smk", {10, 11});
    RequestOriginalGovernorMovie("video/a.smk");
    UpdateOriginalGovernorMovie();
    UpdateOriginalGovernorMovie();
    EXPECT_STREQ(g_governorAuxSoundPath, "") << row.audio << row.music;
    // No stream opens in this edition: the id stays -1.
    EXPECT_EQ(g_governorAuxiliarySoundHandle, -1);
    StepsToIdle();
  }
  EXPECT_EQ(RequestOriginalGovernorAuxiliarySound("Audio\\Speech\\Pirate\\pir2.wav"), 0);
}

TEST_F(GovernorMovie, AnOverlongSpeechPathGivesNoSpeech) {
  std::string path(kGovernorAuxSoundPathBytes, 's');
  CopyOriginalGovernorAuxiliaryText(path.c_str());
  EXPECT_STREQ(g_governorAuxSoundPath, "");
  path.resize(kGovernorAuxSoundPathBytes - 1);
  CopyOriginalGovernorAuxiliaryText(path.c_str());
  EXPECT_EQ(std::string(g_governorAuxSoundPath), path);
}

TEST_F(GovernorMovie, TheDrawCopiesTheRowsAtTheControlAndOnlyWhatIsOnTheSurface) {
  constexpr int kW = 200, kH = 180;
  ShimSurface* back = Offscreen(kW, kH);
  ASSERT_NE(back, nullptr);
  g_backBufferSurface = back;
  for (uint32_t i = 0; i < sizeof g_governorMovieFrameBuffer; ++i)
    g_governorMovieFrameBuffer[i] = static_cast<uint8_t>(1 + (i / 160 + i % 160) % 200);
  struct Row {
    int32_t left, top;
  };
  for (Row at : {Row{10, 5}, Row{-50, 100}, Row{120, -30}}) {
    memset(back->pixels, 0, static_cast<size_t>(back->pitch) * kH);
    RECT rectangle{at.left, at.top, at.left + 159, at.top + 139};
    DrawOriginalGovernorMovie(nullptr, nullptr, &rectangle);
    int wrong = 0;
    for (int y = 0; y < kH; ++y)
      for (int x = 0; x < kW; ++x) {
        int r = y - at.top, c = x - at.left;
        bool inside = r >= 0 && r < 140 && c >= 0 && c < 160;
        uint8_t expected = inside ? g_governorMovieFrameBuffer[r * 160 + c] : 0;
        wrong += back->pixels[y * back->pitch + x] != expected;
      }
    EXPECT_EQ(wrong, 0) << at.left << "," << at.top;
  }
  g_backBufferSurface = nullptr;
  back->table->Release(back);
}

}  // namespace
