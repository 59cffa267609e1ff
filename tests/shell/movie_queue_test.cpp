// The adviser movie queue over real movies from the Smacker writer: the
// requests, the worker's start and decode steps on the injectable clock,
// the picture copy and the saved movie block.
#include "shell/movie_queue.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "audio/image_vars.h"
#include "fixtures/smacker_writer.h"
#include "gfx/presentation_flags.h"
#include "platform/dsound_buffer.h"
#include "platform/dsound_device.h"
#include "platform/smack.h"
#include "platform/smack_sound.h"
#include "platform/test_log.h"
#include "shell/image_vars.h"
#include "shell_fixture.h"

namespace {

bool Draining() {
  for (const SmackDrainSlot& slot : g_drain)
    if (slot.state.load() != kDrainFree) return true;
  return false;
}

// The flagship and the music switch the worker asks about, as the test
// sets them.
struct TestWorld {
  bool flagship = true;
  int32_t flagshipX = 0, flagshipY = 0;
  int music = 0;
} g_testWorld;

// The game's approximate distance, (2 x max + min) / 2 of the axis
// differences.
int TestFlagshipDistance(int32_t x, int32_t y, uint32_t* distance) {
  if (!g_testWorld.flagship) return 0;
  uint32_t dx =
      static_cast<uint32_t>(x > g_testWorld.flagshipX ? x - g_testWorld.flagshipX : g_testWorld.flagshipX - x);
  uint32_t dy =
      static_cast<uint32_t>(y > g_testWorld.flagshipY ? y - g_testWorld.flagshipY : g_testWorld.flagshipY - y);
  *distance = (2 * (dx > dy ? dx : dy) + (dx > dy ? dy : dx)) / 2;
  return 1;
}
int TestMusicEnabled() { return g_testWorld.music; }

OriginalEntity g_testOwner;

// A movie of frames frames of one colour each (colour, colour + 1, ...),
// with a mono tone track when asked.
void WriteMovie(const std::string& path, int frames, uint8_t colour, int32_t msPerFrame = 100, bool sound = false) {
  SmackerMovie movie;
  if (sound) movie.tracks[0] = {11025, 1, 8};
  movie.width = kMoviePictureWidth;
  movie.height = kMoviePictureHeight;
  movie.frameRate = msPerFrame;
  for (int f = 0; f < frames; ++f) {
    SmackerFrame frame;
    frame.pixels.assign(kMoviePictureWidth * kMoviePictureHeight, static_cast<uint8_t>(colour + f));
    if (f == 0) frame.palette.assign(768, 0x40);
    if (sound) frame.audio[0].assign(11025 * static_cast<size_t>(msPerFrame) / 1000, 0xA0);
    movie.frames.push_back(frame);
  }
  std::vector<uint8_t> bytes = WriteSmacker(movie).bytes;
  FILE* file = fopen(path.c_str(), "wb");
  ASSERT_NE(file, nullptr);
  fwrite(bytes.data(), 1, bytes.size(), file);
  fclose(file);
}

std::vector<std::string> QueuedPaths() {
  std::vector<std::string> paths;
  for (auto* r = g_movieQueueHead; r != nullptr; r = static_cast<OriginalMovieRequest*>(r->next))
    paths.emplace_back(reinterpret_cast<const char*>(r->path));
  return paths;
}

std::string PlayingPath() {
  return g_currentMovie != nullptr ? reinterpret_cast<const char*>(g_currentMovie->path) : "";
}

class MovieQueueTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    mkdir("gfx", 0755);
    mkdir("gfx/ad", 0755);
    ResetOriginalMovieRequests(1);
    memset(g_movieThumbnailPixels, 0, sizeof g_movieThumbnailPixels);
    memset(g_lastMoviePath, 0, sizeof g_lastMoviePath);
    g_movieRequestPoolIndex = 0;
    g_testWorld = TestWorld{};
    SetMovieQueueServices({TestFlagshipDistance, TestMusicEnabled});
  }
  void TearDown() override {
    ResetOriginalMovieRequests(1);
    UpdateOriginalQueuedMovie();
    SetMovieQueueServices({});
    ShellTest::TearDown();
  }
  void Request(const char* path, int atFront = 0) { RequestOriginalQueuedMovie(path, atFront, 0, nullptr, 0); }
  // Worker passes until the playing movie ends, the clock moving on 10 ms
  // a pass; the number of frames decoded.
  int PlayToEnd() {
    int frames = 0;
    for (int pass = 0; pass < 10000 && g_currentMovie != nullptr; ++pass) {
      uint32_t before = g_currentMovie->movie != nullptr
                            ? static_cast<SmackHandle*>(g_currentMovie->movie)->game.frameNumber
                            : 0;
      int going = UpdateOriginalQueuedMovie();
      if (!going || (g_currentMovie != nullptr &&
                     static_cast<SmackHandle*>(g_currentMovie->movie)->game.frameNumber != before))
        ++frames;
      FakeTick() += 10;
    }
    return frames;
  }
};

TEST_F(MovieQueueTest, TheSamePathQueuedOrPlayingQueuesOnce) {
  Request("gfx/ad/a.smk");
  Request("gfx/ad/a.smk");
  EXPECT_EQ(QueuedPaths(), std::vector<std::string>{"gfx/ad/a.smk"});
  WriteMovie("gfx/ad/a.smk", 3, 10);
  ASSERT_EQ(StartOriginalQueuedMovies(), 1);
  Request("gfx/ad/a.smk");
  EXPECT_TRUE(QueuedPaths().empty());
  EXPECT_EQ(PlayingPath(), "gfx/ad/a.smk");
}

TEST_F(MovieQueueTest, AFrontRequestGoesFirstAndTheQueueStaysDoublyLinked) {
  WriteMovie("gfx/ad/b.smk", 1, 10);
  Request("gfx/ad/a.smk");
  Request("gfx/ad/b.smk");
  RequestOriginalQueuedMovie("gfx/ad/c.smk", 1, 1, &g_testOwner, 100);
  EXPECT_EQ(QueuedPaths(), (std::vector<std::string>{"gfx/ad/c.smk", "gfx/ad/a.smk", "gfx/ad/b.smk"}));
  OriginalMovieRequest* c = g_movieQueueHead;
  auto* a = static_cast<OriginalMovieRequest*>(c->next);
  EXPECT_EQ(a->previous, c);
  EXPECT_EQ(c->slotFlags, kMovieRequestInUse | kMovieRequestHold);

  CancelOriginalMovieRequestsForEntity(&g_testOwner);
  EXPECT_EQ(QueuedPaths(), (std::vector<std::string>{"gfx/ad/a.smk", "gfx/ad/b.smk"}));
  EXPECT_EQ(g_movieQueueHead->previous, nullptr);
  EXPECT_EQ(c->next, nullptr);

  // a does not open: it becomes the playing request and goes at the next pass.
  ASSERT_EQ(StartOriginalQueuedMovies(), 1);
  EXPECT_EQ(PlayingPath(), "gfx/ad/a.smk");
  EXPECT_EQ(QueuedPaths(), std::vector<std::string>{"gfx/ad/b.smk"});
  EXPECT_EQ(g_movieQueueHead->previous, nullptr);
  EXPECT_EQ(UpdateOriginalQueuedMovie(), 0);
  EXPECT_EQ(g_currentMovie, nullptr);
  EXPECT_STREQ(g_lastMoviePath, "gfx/ad/a.smk");
  EXPECT_EQ(a->slotFlags & kMovieRequestInUse, 0);
}

TEST_F(MovieQueueTest, EightSlotsInUseRefuseANinthUntilAMovieEndsOrAReset) {
  WriteMovie("gfx/ad/m0.smk", 2, 10);
  char path[32];
  for (int i = 0; i < 8; ++i) {
    snprintf(path, sizeof path, "gfx/ad/m%d.smk", i);
    RequestOriginalQueuedMovie(path, 0, 0, i == 7 ? &g_testOwner : nullptr, 0);
  }
  CancelOriginalMovieRequestsForEntity(&g_testOwner);  // left the queue, still in use
  ASSERT_EQ(StartOriginalQueuedMovies(), 1);           // m0 plays
  Request("gfx/ad/ninth.smk");
  EXPECT_EQ(QueuedPaths().size(), 6u);

  PlayToEnd();
  EXPECT_STREQ(g_lastMoviePath, "gfx/ad/m0.smk");
  Request("gfx/ad/ninth.smk");
  EXPECT_EQ(QueuedPaths().back(), "gfx/ad/ninth.smk");
  Request("gfx/ad/tenth.smk");
  EXPECT_EQ(QueuedPaths().back(), "gfx/ad/ninth.smk");

  ResetOriginalMovieRequests(0);
  EXPECT_TRUE(QueuedPaths().empty());
  for (int i = 0; i < 8; ++i) {
    EXPECT_EQ(g_movieRequests[i].slotIndex, i);
    EXPECT_EQ(g_movieRequests[i].slotFlags, 0);
  }
  Request("gfx/ad/tenth.smk");
  EXPECT_EQ(QueuedPaths(), std::vector<std::string>{"gfx/ad/tenth.smk"});
}

TEST_F(MovieQueueTest, AnOwnerOutOfRangeAtItsTurnNeverPlays) {
  WriteMovie("gfx/ad/near.smk", 1, 10);
  WriteMovie("gfx/ad/far.smk", 1, 10);
  g_testWorld.flagshipX = 1000;
  OriginalEntity far{}, near{};
  far.x = 1000 + 655361;  // (2 x 655361 + 0) / 2
  near.x = 1000 + 655360;
  RequestOriginalQueuedMovie("gfx/ad/far.smk", 0, 0, &far, kEncounterCueDistance);
  RequestOriginalQueuedMovie("gfx/ad/near.smk", 0, 0, &near, kEncounterCueDistance);
  ASSERT_EQ(StartOriginalQueuedMovies(), 1);
  EXPECT_EQ(PlayingPath(), "gfx/ad/near.smk");
  EXPECT_TRUE(QueuedPaths().empty());
}

TEST_F(MovieQueueTest, RequestsAreDroppedWithoutAdviserMoviesOrUnderTheLoadingScreen) {
  g_presentationFlags = kPresentationNoAdviserMovies;
  Request("gfx/ad/a.smk");
  EXPECT_TRUE(QueuedPaths().empty());

  g_presentationFlags = 0;
  Request("gfx/ad/a.smk");
  g_presentationFlags = kPresentationSwitching;
  EXPECT_EQ(StartOriginalQueuedMovies(), 0);  // waits during the switch
  EXPECT_EQ(QueuedPaths().size(), 1u);
  g_presentationFlags = kPresentationLoadingScreen;
  EXPECT_EQ(StartOriginalQueuedMovies(), 0);
  EXPECT_TRUE(QueuedPaths().empty());
  EXPECT_EQ(g_currentMovie, nullptr);
}

TEST_F(MovieQueueTest, PathsOfThirtyCharactersOrMoreAreRefusedWithOneLogLine) {
  TestLog log;
  std::string ok(29, 'a'), tooLong(30, 'b');
  Request(ok.c_str());
  Request(tooLong.c_str());
  EXPECT_EQ(QueuedPaths(), std::vector<std::string>{ok});
  EXPECT_EQ(log.Count("movie: path too long for the queue, dropped: " + tooLong), 1);
  Request(nullptr);
  Request("");
  EXPECT_EQ(QueuedPaths().size(), 1u);
}

TEST_F(MovieQueueTest, QueuedMoviesPlayOneAfterAnotherFrameByFrame) {
  WriteMovie("gfx/ad/one.smk", 3, 20);
  WriteMovie("gfx/ad/two.smk", 2, 40);
  Request("gfx/ad/one.smk");
  Request("gfx/ad/two.smk");
  ASSERT_EQ(StartOriginalQueuedMovies(), 1);
  EXPECT_EQ(PlayingPath(), "gfx/ad/one.smk");
  EXPECT_EQ(PlayToEnd(), 3);
  EXPECT_EQ(g_movieThumbnailPixels[76 * 96 - 1], 22);
  EXPECT_STREQ(g_lastMoviePath, "gfx/ad/one.smk");
  EXPECT_EQ(QueuedPaths(), std::vector<std::string>{"gfx/ad/two.smk"});
  ASSERT_EQ(StartOriginalQueuedMovies(), 1);
  EXPECT_EQ(PlayToEnd(), 2);
  EXPECT_EQ(g_movieThumbnailPixels[0], 41);
  EXPECT_EQ(StartOriginalQueuedMovies(), 0);
}

TEST_F(MovieQueueTest, AMovieStalledForTwoSecondsIsClosed) {
  WriteMovie("gfx/ad/slow.smk", 3, 20, 5000);
  Request("gfx/ad/slow.smk");
  ASSERT_EQ(StartOriginalQueuedMovies(), 1);
  EXPECT_EQ(UpdateOriginalQueuedMovie(), 1);  // the first frame is due at once
  FakeTick() += 1999;
  EXPECT_EQ(UpdateOriginalQueuedMovie(), 1);
  FakeTick() += 1;
  EXPECT_EQ(UpdateOriginalQueuedMovie(), 0);
  EXPECT_EQ(g_currentMovie, nullptr);
  EXPECT_STREQ(g_lastMoviePath, "gfx/ad/slow.smk");
}

TEST_F(MovieQueueTest, EmptyingThePlayingSlotLeavesItsDecoderToTheWorkersNextPass) {
  WriteMovie("gfx/ad/a.smk", 3, 20);
  Request("gfx/ad/a.smk");
  ASSERT_EQ(StartOriginalQueuedMovies(), 1);
  SmackHandle* decoder = static_cast<SmackHandle*>(g_currentMovie->movie);
  ResetOriginalMovieRequests(0);
  EXPECT_EQ(g_movieOrphanedDecoder, decoder);
  Request("gfx/ad/a.smk");  // the slot is free for a new request
  EXPECT_EQ(QueuedPaths().size(), 1u);
  EXPECT_EQ(UpdateOriginalQueuedMovie(), 0);
  EXPECT_EQ(g_movieOrphanedDecoder, nullptr);
  EXPECT_EQ(QueuedPaths().size(), 1u);
  EXPECT_NE(g_movieQueueHead->slotFlags & kMovieRequestInUse, 0);
}

TEST_F(MovieQueueTest, TheTrackVolumeIsThreeTimesTheSpeechVolumeAtTheCentre) {
  ShimSoundDevice* device = NewSoundDevice();
  ASSERT_NE(device, nullptr);
  SmackSoundUseDirectSound(device);
  WriteMovie("gfx/ad/talk.smk", 4, 20, 100, true);
  g_audioEnabled = 1;
  g_testWorld.music = 1;
  g_speechVolume = 2000;
  Request("gfx/ad/talk.smk");
  ASSERT_EQ(StartOriginalQueuedMovies(), 1);
  ASSERT_EQ(UpdateOriginalQueuedMovie(), 1);
  auto* movie = RealHandle(static_cast<SmackHandle*>(g_currentMovie->movie));
  ASSERT_NE(movie->soundBuffer, nullptr) << "opened with all audio tracks";
  ApplyOriginalMovieTrackVolume(static_cast<SmackHandle*>(g_currentMovie->movie));
  LONG volume = 1;
  movie->soundBuffer->table->GetVolume(movie->soundBuffer, &volume);
  EXPECT_EQ(volume, SmackVolumeToDecibels(6000));
  ResetOriginalMovieRequests(1);
  g_audioEnabled = 0;
  SmackSoundUseDirectSound(nullptr);
  // The closed movie's tail drains in a slot until its deadline on the
  // clock; only then does a sweep release the buffer and its data.
  for (int i = 0; i < 1000 && Draining(); ++i) {
    FakeTick() += 10;
    SmackSweepDrain();
  }
  device->table->Release(device);
}

TEST_F(MovieQueueTest, ThePictureIsCopiedWithZeroTransparentAndCutToTheSurface) {
  for (uint32_t i = 0; i < sizeof g_movieThumbnailPixels; ++i) g_movieThumbnailPixels[i] = (i % 3) ? 7 : 0;
  std::vector<uint8_t> screen(100 * 100, 9);
  DDSURFACEDESC2 d{};
  d.dwWidth = d.dwHeight = 100;
  d.lPitch = 100;
  d.lpSurface = screen.data();
  CopyOriginalMoviePicture(&d, 50, -10);
  EXPECT_EQ(screen[0 * 100 + 50], 7);  // picture row 10: index 760
  EXPECT_EQ(screen[0 * 100 + 52], 9);  // index 762, a 0
  EXPECT_EQ(screen[0 * 100 + 49], 9);
  EXPECT_EQ(screen[85 * 100 + 50], 7);  // the picture's last row
  EXPECT_EQ(screen[86 * 100 + 50], 9);
  EXPECT_EQ(screen[99 * 100 + 99], 9);

  // Whole rows take the vector path: every pixel checked.
  std::vector<uint8_t> wide(100 * 100, 9);
  d.lpSurface = wide.data();
  CopyOriginalMoviePicture(&d, 10, 2);
  int wrong = 0;
  for (int r = 0; r < 100; ++r)
    for (int c = 0; c < 100; ++c) {
      int pr = r - 2, pc = c - 10;
      bool inside = pr >= 0 && pr < 96 && pc >= 0 && pc < 76;
      uint8_t expected = inside && g_movieThumbnailPixels[pr * 76 + pc] != 0 ? 7 : 9;
      wrong += wide[r * 100 + c] != expected;
    }
  EXPECT_EQ(wrong, 0);
}

TEST_F(MovieQueueTest, TheSavedBlockRoundTripsAndReadsBadIndicesAsNone) {
  WriteMovie("gfx/ad/a.smk", 3, 20);
  Request("gfx/ad/a.smk");
  Request("gfx/ad/b.smk");
  RequestOriginalQueuedMovie("gfx/ad/c.smk", 1, 1, nullptr, 77);
  ASSERT_EQ(StartOriginalQueuedMovies(), 1);  // c plays (without a file)
  g_movieBlockShellWord = 0x12345678;
  uint8_t first[kMovieBlockSize], second[kMovieBlockSize];
  PackOriginalMovieBlock(first);
  ResetOriginalMovieRequests(1);
  g_movieBlockShellWord = 0;
  ASSERT_EQ(UnpackOriginalMovieBlock(first, sizeof first), 1);
  PackOriginalMovieBlock(second);
  EXPECT_EQ(memcmp(first, second, sizeof first), 0);
  EXPECT_EQ(QueuedPaths(), (std::vector<std::string>{"gfx/ad/a.smk", "gfx/ad/b.smk"}));
  EXPECT_EQ(PlayingPath(), "gfx/ad/c.smk");
  for (auto& r : g_movieRequests) EXPECT_EQ(r.movie, nullptr);

  uint8_t bad[kMovieBlockSize];
  memcpy(bad, first, sizeof bad);
  WriteDiskU32(bad + 416, 8);          // head
  WriteDiskU32(bad + 420, 0xfffffffe);  // current
  ASSERT_EQ(UnpackOriginalMovieBlock(bad, sizeof bad), 1);
  EXPECT_EQ(g_movieQueueHead, nullptr);
  EXPECT_EQ(g_currentMovie, nullptr);
  EXPECT_EQ(UnpackOriginalMovieBlock(bad, sizeof bad - 1), 0);
}

TEST_F(MovieQueueTest, LoopingLinksFromAFileLeaveAQueueThatEnds) {
  Request("gfx/ad/a.smk");
  Request("gfx/ad/b.smk");
  uint8_t block[kMovieBlockSize];
  PackOriginalMovieBlock(block);
  int b = static_cast<int>(static_cast<OriginalMovieRequest*>(g_movieQueueHead->next) - g_movieRequests);
  int a = static_cast<int>(g_movieQueueHead - g_movieRequests);
  WriteDiskU32(block + b * 52, static_cast<uint32_t>(a));  // b's next loops back to a
  ASSERT_EQ(UnpackOriginalMovieBlock(block, sizeof block), 1);
  EXPECT_EQ(QueuedPaths(), (std::vector<std::string>{"gfx/ad/a.smk", "gfx/ad/b.smk"}));
  Request("gfx/ad/c.smk");
  EXPECT_EQ(QueuedPaths().back(), "gfx/ad/c.smk");
}

}  // namespace
