#include "platform/smack_player.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <climits>
#include <cstdio>
#include <string>

#include "fixtures/process_runner.h"
#include "smack_fixture.h"
#include "test_log.h"

namespace {

constexpr uint64_t kPeriod = 10000000;  // 10 ms in 1 GHz ticks

bool Linked(const ShimSoundBuffer* buffer) {
  SoundLockGuard lock;
  for (ShimSoundBuffer* b = g_buffers; b != nullptr; b = b->next)
    if (b == buffer) return true;
  return false;
}

TEST_F(SmackPlayerTest, FrameTimesAndPeriodsFollowTheHeaderRate) {
  struct {
    int32_t rate;
    double microseconds;
  } cases[] = {{66, 66000}, {-6667, 66670}, {0, 100000}, {INT32_MIN, 21474836480.0}, {INT32_MAX, 2147483647000.0}};
  MakeFakeFrames(5);
  for (auto c : cases) {
    header.words[4] = static_cast<uint32_t>(c.rate);
    SmackHandle* h = Open();
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(h->frameTime, c.microseconds) << c.rate;
    EXPECT_NEAR(static_cast<double>(h->framePeriod), c.microseconds * 1000, 1.0) << c.rate;
    SmackBuiltinClose(h);
  }
}

TEST_F(SmackPlayerTest, LateCallersCatchUpAtTwiceTheRateAndAtMostFourFramesBehind) {
  header.words[3] = 40;
  MakeFakeFrames(40);
  SmackHandle* h = Open();
  ASSERT_NE(h, nullptr);
  uint64_t t0 = g_fakeNs;
  EXPECT_EQ(SmackBuiltinWait(h), 0u);  // the first call shows frame 0 at once
  // Each step: time since t0 in half periods, next frame first, expected answer.
  struct {
    uint64_t halves;
    bool next;
    uint32_t wait;
  } steps[] = {
      {1, true, 1},  {2, false, 0},  // on time
      {10, true, 0},                 // 3 frames late: released
      {10, true, 1},  {11, false, 0}, {11, true, 1}, {12, false, 0},  // half a period apart
      {12, true, 0},                 // one period late: at once
  };
  for (auto s : steps) {
    if (s.next) SmackBuiltinNextFrame(h);
    g_fakeNs = t0 + s.halves * kPeriod / 2;
    EXPECT_EQ(SmackBuiltinWait(h), s.wait) << "frame " << h->game.frameNumber << " at " << s.halves;
  }
  // Frame 6 at 16 periods is 10 late: the base moves to leave it 4 late.
  SmackBuiltinNextFrame(h);
  g_fakeNs = t0 + 16 * kPeriod;
  EXPECT_EQ(SmackBuiltinWait(h), 0u);
  EXPECT_EQ(h->pacingBase, t0 + 6 * kPeriod);
  SmackBuiltinClose(h);
}

TEST_F(SmackPlayerTest, PaletteFlagComesFromFrameTypesElseFromChanges) {
  MakeFakeFrames(5, 3);
  struct {
    std::vector<uint8_t> types;
    uint32_t flags[5];
  } cases[] = {
      {{1, 0, 1, 0, 0}, {1, 0, 1, 0, 0}},  // the table wins over the change at frame 3
      {{}, {1, 0, 0, 1, 0}},               // no table: frame 0, then changes
  };
  for (auto& c : cases) {
    header.types = c.types;
    SmackHandle* h = Open();
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(h->game.newPalette, c.flags[0]);
    for (uint32_t f = 0; f < 5; ++f) {
      SmackBuiltinDoFrame(h);
      EXPECT_EQ(h->game.newPalette, c.flags[f]) << "frame " << f;
      EXPECT_EQ(h->game.palette[5], f >= 3 ? 99 : 7);
      SmackBuiltinNextFrame(h);
    }
    SmackBuiltinClose(h);
  }
}

TEST_F(SmackPlayerTest, FrameTypeCountsOutOfRangeLeaveNoTable) {
  MakeFakeFrames(5);
  // 0xFFFFFFFF frames and a ring frame: 2^32 types, more than any table.
  header.words[3] = 0xFFFFFFFF;
  header.words[5] = 1;
  std::vector<uint8_t> bytes(104 + 64, 0);
  memcpy(bytes.data(), header.words, 104);
  SmackHandle* h = SmackBuiltinOpenBytes(bytes.data(), bytes.size(), "huge.smk", 0);
  ASSERT_NE(h, nullptr);
  EXPECT_EQ(h->frameTypes, nullptr);
  EXPECT_EQ(h->game.newPalette, 1u);
  SmackBuiltinClose(h);
}

struct CopyCase {
  const char* name;
  uint32_t width, height;
  uint8_t yScale;
  uint32_t x, y, pitch, destHeight;
  uint32_t rows, length;  // expected
};

const CopyCase kCopies[] = {
    {"cut to the height", 76, 120, kSmkYNone, 0, 0, 76, 96, 96, 76},
    {"doubled", 76, 60, kSmkYDouble, 0, 0, 76, 96, 48, 76},
    {"interlaced", 76, 60, kSmkYInterlace, 0, 0, 76, 96, 48, 76},
    {"fits", 8, 20, kSmkYNone, 3, 5, 76, 96, 20, 8},
    {"cut to the pitch", 76, 20, kSmkYNone, 10, 5, 76, 140, 20, 66},
    {"odd lines left", 16, 60, kSmkYDouble, 0, 3, 16, 10, 3, 16},
    {"y at the height", 8, 4, kSmkYNone, 0, 96, 76, 96, 0, 0},
    {"y past the height", 8, 4, kSmkYNone, 0, 500, 76, 96, 0, 0},
    {"x at the pitch", 8, 4, kSmkYNone, 76, 0, 76, 96, 0, 0},
    {"x past the pitch", 8, 4, kSmkYDouble, 90, 0, 76, 96, 0, 0},
};

TEST_F(SmackPlayerTest, RowsAreCopiedDoubledOrInterlacedAndNeverOutsideTheDestination) {
  for (const CopyCase& c : kCopies) {
    SCOPED_TRACE(c.name);
    g_fake.width = c.width;
    g_fake.height = c.height;
    g_fake.yScale = c.yScale;
    MakeFakeFrames(5);
    SmackHandle* h = Open();
    ASSERT_NE(h, nullptr);
    std::vector<uint8_t> dest(size_t{c.pitch} * c.destHeight + 256, 0xEE);
    SmackBuiltinToBuffer(h, c.x, c.y, c.pitch, c.destHeight, dest.data(), 0);
    SmackBuiltinDoFrame(h);
    uint32_t s = c.yScale ? 1 : 0;
    for (uint32_t line = 0; line < c.destHeight; ++line) {
      uint32_t offset = line - c.y;
      bool inside = line >= c.y && offset < (c.rows << s);
      bool written = inside && (offset % (1u << s) == 0 || c.yScale == kSmkYDouble);
      const uint8_t* row = dest.data() + size_t{line} * c.pitch;
      for (uint32_t col = 0; col < c.pitch; ++col) {
        bool mine = written && col >= c.x && col < c.x + c.length;
        uint8_t expected = mine ? static_cast<uint8_t>((offset >> s) + 1) : 0xEE;
        ASSERT_EQ(row[col], expected) << "line " << line << " column " << col;
      }
    }
    for (size_t i = size_t{c.pitch} * c.destHeight; i < dest.size(); ++i) ASSERT_EQ(dest[i], 0xEE) << i;
    SmackBuiltinClose(h);
  }
}

TEST_F(SmackPlayerTest, TheFirstAskedTrackPlaysAndLaterOnesAreLogged) {
  UseDevice();
  AddTrack(0, 22050, 100);
  AddTrack(1, 11025, 100);
  struct {
    uint32_t flags;
    int32_t played;
    uint8_t enabled;
    bool logged, buffer;
  } cases[] = {
      {0xFE000, 0, 0x83, true, true},
      {0x4000, 1, 0x82, false, true},
      {0x2000 << 5, -1, 0x80, false, false},  // a track the file lacks
      {0, -1, 0x80, false, false},
  };
  for (auto c : cases) {
    TestLog log;
    SmackHandle* h = Open(c.flags, "adviser.smk");
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(h->playedTrack, c.played) << std::hex << c.flags;
    EXPECT_EQ(g_fake.enabled, c.enabled);
    EXPECT_EQ(h->soundBuffer != nullptr, c.buffer);
    EXPECT_EQ(log.Has("smack: builtin plays only track 0 of adviser.smk; track 1 is decoded but silent"), c.logged);
    if (!c.buffer) {
      EXPECT_EQ(SmackBuiltinSoundInTrack(h, 0xFE000), 0u);
    }
    SmackBuiltinClose(h);
  }
}

TEST_F(SmackPlayerTest, ATrackWithRateZeroStaysSilent) {
  UseDevice();
  AddTrack(0, 0, 100);
  AddTrack(1, 8000, 100);
  SmackHandle* h = Open(0xFE000);
  ASSERT_NE(h, nullptr);
  EXPECT_EQ(h->playedTrack, 1);
  EXPECT_EQ(h->bytesPerSecond, 8000u);
  SmackBuiltinClose(h);
  g_fake.trackMask = 1;  // only the rate-0 track
  h = Open(0xFE000);
  ASSERT_NE(h, nullptr);
  EXPECT_EQ(h->playedTrack, -1);
  EXPECT_EQ(h->soundBuffer, nullptr);
  EXPECT_EQ(SmackBuiltinSoundInTrack(h, 0xFE000), 0u);
  SmackBuiltinClose(h);
}

// Mono 8-bit at 8000 Hz: 8000 bytes a second, a 16000-byte ring, a guard of
// 1000 bytes.
class SmackRingTest : public SmackPlayerTest {
 protected:
  void SetUp() override {
    SmackPlayerTest::SetUp();
    UseDevice();
    header.words[3] = 8;
    MakeFakeFrames(8);
    AddTrack(0, 8000, 100, 8);
    h = Open(0x2000);
    ASSERT_NE(h, nullptr);
    ASSERT_NE(h->soundBuffer, nullptr);
    ring = h->soundBuffer->data->bytes;
  }
  void TearDown() override {
    SmackBuiltinClose(h);
    SmackPlayerTest::TearDown();
  }
  // Bytes [from, to) all equal value.
  bool All(uint32_t from, uint32_t to, uint8_t value) const {
    for (uint32_t i = from; i < to; ++i)
      if (ring[i] != value) return false;
    return true;
  }
  SmackHandle* h = nullptr;
  uint8_t* ring = nullptr;
};

TEST_F(SmackRingTest, ChunksAreWrittenWithASilentGuardAndWrapAround) {
  EXPECT_EQ(h->ringSize, 16000u);
  EXPECT_EQ(h->soundBuffer->data->size, 16000u);
  EXPECT_TRUE(All(0, 100, 0x41));
  EXPECT_EQ(h->writeCursor, 100u);
  memset(ring + 100, 0xAA, 15900);
  SmackBuiltinNextFrame(h);
  EXPECT_TRUE(All(100, 200, 0x41));
  EXPECT_TRUE(All(200, 1200, 0));  // the guard
  EXPECT_TRUE(All(1200, 16000, 0xAA));
  EXPECT_EQ(h->writeCursor, 200u);
  EXPECT_EQ(SmackBuiltinSoundInTrack(h, 0x2000), 200u);
  EXPECT_EQ(SmackBuiltinSoundInTrack(h, 0x4000), 0u);
  // Near the end the chunk and the guard continue at the start.
  h->writeCursor = 15950;
  memset(ring, 0xAA, 16000);
  SmackBuiltinNextFrame(h);
  EXPECT_TRUE(All(15950, 16000, 0x41));
  EXPECT_TRUE(All(0, 50, 0x41));
  EXPECT_TRUE(All(50, 1050, 0));
  EXPECT_TRUE(All(1050, 15950, 0xAA));
  EXPECT_EQ(h->writeCursor, 50u);
  EXPECT_EQ(h->decoded, 300u);
}

TEST_F(SmackRingTest, AFullRingDropsTheChunk) {
  h->queued = 15950;
  uint32_t cursor = h->writeCursor;
  SmackBuiltinNextFrame(h);
  EXPECT_EQ(h->queued, 15950u);
  EXPECT_EQ(h->writeCursor, cursor);
  EXPECT_EQ(h->decoded, 200u);  // still decoded and counted
}

TEST_F(SmackRingTest, SoundStartsAtTheFirstWaitAndAnEmptyRingRebasesOnTheClock) {
  TestLog log;
  EXPECT_EQ(h->playing, 0u);
  SmackBuiltinWait(h);
  EXPECT_EQ(h->playing, 1u);
  EXPECT_EQ(h->soundBuffer->playing, 1);
  EXPECT_EQ(h->soundBuffer->looping, 1);
  g_fakeNs += 5000000;  // 5 ms: 40 bytes played
  EXPECT_EQ(SmackBuiltinSoundInTrack(h, 0xFE000), 60u);
  g_fakeNs += 1000000000;  // far past the 100 bytes queued
  EXPECT_EQ(SmackBuiltinSoundInTrack(h, 0xFE000), 0u);
  SmackBuiltinNextFrame(h);
  EXPECT_EQ(log.Count("smack: builtin audio underran at frame 1; re-basing the ring on the clock"), 1);
  EXPECT_EQ(h->queued, 8040u + 100);
  EXPECT_EQ(h->writeCursor, 8140u);
  g_fakeNs += 1000000000;
  SmackBuiltinNextFrame(h);
  EXPECT_EQ(log.Count("smack: builtin audio underran"), 1);  // once per movie
  EXPECT_EQ(h->queued, 16040u + 100);
  EXPECT_EQ(h->writeCursor, 140u);
}

TEST_F(SmackRingTest, VolumeAndPanMapToHundredthsOfADecibel) {
  struct {
    uint32_t value;
    int32_t volume, pan;
  } cases[] = {{0, -10000, -10000},   {1, -9030, -9999},     {16384, -602, -5000}, {32767, 0, 0},
               {32768, 0, 0},         {0xFFFF, 0, 9999},     {65536, 0, 10000},    {0xFFFFFFFF, 0, 10000}};
  for (auto c : cases) {
    EXPECT_EQ(SmackVolumeToDecibels(c.value), c.volume) << c.value;
    EXPECT_EQ(SmackPanToDirectSound(c.value), c.pan) << c.value;
  }
  SmackBuiltinVolumePan(h, 0x4000, 16384, 0);  // not the played track
  EXPECT_EQ(h->soundBuffer->volume, 0);
  SmackBuiltinVolumePan(h, 0xFE000, 16384, 0);
  EXPECT_EQ(h->soundBuffer->volume, -602);
  EXPECT_EQ(h->soundBuffer->pan, -10000);
}

// A stop-after hook that records what it was asked.
ShimSoundBuffer* g_stoppedBuffer = nullptr;
uint32_t g_stoppedAfter = 0;
HRESULT RecordStop(ShimSoundBuffer* buffer, uint32_t bytes) {
  g_stoppedBuffer = buffer;
  g_stoppedAfter = bytes;
  return 0;
}
HRESULT RefuseStop(ShimSoundBuffer*, uint32_t) { return E_INVALIDARG; }

TEST_F(SmackPlayerTest, AClosedMovieDrainsItsTailAndTheSweepReleasesIt) {
  UseDevice();
  SmackBuiltinSetStopAfterHook(RecordStop);
  AddTrack(0, 8000, 4000);  // half a second a frame
  SmackHandle* h = Open(0x2000);
  ASSERT_NE(h, nullptr);
  ShimSoundBuffer* buffer = h->soundBuffer;
  memset(buffer->data->bytes, 0xAA, 16000);
  SmackBuiltinWait(h);
  uint64_t closedAt = g_fakeNs;
  SmackBuiltinClose(h);
  EXPECT_EQ(g_stoppedBuffer, buffer);
  EXPECT_EQ(g_stoppedAfter, 4000u);
  for (uint32_t i = 4000; i < 16000; ++i) ASSERT_EQ(buffer->data->bytes[i], 0) << i;  // silence after the tail
  ASSERT_EQ(g_drain[0].state.load(), kDrainDraining);
  EXPECT_EQ(g_drain[0].buffer, buffer);
  g_fakeNs = closedAt + 519999000;
  SmackBuiltinClose(nullptr);
  EXPECT_TRUE(Linked(buffer));
  g_fakeNs = closedAt + 520000000;
  SmackBuiltinClose(nullptr);
  EXPECT_FALSE(Linked(buffer));
  EXPECT_EQ(g_drain[0].state.load(), kDrainFree);
}

TEST_F(SmackPlayerTest, ANinthTailStopsAtOnceAndAMissingHookIsLoggedOnce) {
  TestLog log;
  UseDevice();
  SmackBuiltinSetStopAfterHook(RefuseStop);
  AddTrack(0, 8000, 4000);
  ShimSoundBuffer* buffers[9];
  for (int i = 0; i < 9; ++i) {
    SmackHandle* h = Open(0x2000);
    ASSERT_NE(h, nullptr);
    buffers[i] = h->soundBuffer;
    SmackBuiltinWait(h);
    SmackBuiltinClose(h);
  }
  for (int i = 0; i < 8; ++i) EXPECT_TRUE(Linked(buffers[i])) << i;
  EXPECT_FALSE(Linked(buffers[8]));
  EXPECT_EQ(log.Count("smack: builtin has no mixer stop-after hook for this sound buffer; a closed movie's tail loops "
                      "until the buffer is released"),
            1);
}

TEST_F(SmackPlayerTest, ASilentOrStoppedMovieReleasesItsBufferAtClose) {
  UseDevice();
  AddTrack(0, 8000, 100);
  SmackHandle* h = Open(0x2000);
  ASSERT_NE(h, nullptr);
  ShimSoundBuffer* buffer = h->soundBuffer;
  SmackBuiltinClose(h);  // never played
  EXPECT_FALSE(Linked(buffer));
  EXPECT_EQ(g_drain[0].state.load(), kDrainFree);
}

TEST_F(SmackPlayerTest, OpenFailuresReleaseWhatWasTaken) {
  TestLog log;
  MakeFakeFrames(5);
  std::vector<uint8_t> bytes = header.Bytes();
  EXPECT_EQ(SmackBuiltinOpenBytes(bytes.data(), 103, "cut.smk", 0), nullptr);  // a truncated header
  EXPECT_EQ(SmackBuiltinOpen(nullptr, 0, 0), nullptr);
  EXPECT_EQ(SmackBuiltinOpen("/nonexistent/movie.smk", 0, 0), nullptr);
  g_fake.refuseOpen = true;
  EXPECT_EQ(Open(), nullptr);
  g_fake.refuseOpen = false;
  g_fake.failFirst = true;
  EXPECT_EQ(Open(0, "broken.smk"), nullptr);
  EXPECT_EQ(g_fake.closed, g_fake.opened);
  EXPECT_TRUE(log.Has("smack: builtin could not decode the first frame of broken.smk"));
}

TEST_F(SmackPlayerTest, OpensAFileByItsPath) {
  MakeFakeFrames(5);
  std::string path = MakeTempDirectory() + "/Movie.SMK";
  std::vector<uint8_t> bytes = header.Bytes();
  FILE* out = fopen(path.c_str(), "wb");
  ASSERT_NE(out, nullptr);
  fwrite(bytes.data(), 1, bytes.size(), out);
  fclose(out);
  std::string other = path.substr(0, path.size() - 9) + "movie.smk";  // any case
  SmackHandle* h = SmackBuiltinOpen(other.c_str(), 0, 0);
  ASSERT_NE(h, nullptr);
  EXPECT_EQ(h->game.header[3], 5u);
  SmackBuiltinClose(h);
  unlink(path.c_str());
}

TEST_F(SmackPlayerTest, NextFrameStopsAtTheLastAndKeepsAFrameThatFails) {
  TestLog log;
  MakeFakeFrames(5);
  g_fake.failNextAt = 2;
  SmackHandle* h = Open();
  ASSERT_NE(h, nullptr);
  SmackBuiltinNextFrame(h);
  SmackBuiltinNextFrame(h);
  EXPECT_EQ(h->game.frameNumber, 1u);
  EXPECT_TRUE(log.Has("smack: builtin failed to decode frame 2 of 5"));
  g_fake.failNextAt = -1;
  for (int i = 0; i < 10; ++i) SmackBuiltinNextFrame(h);
  EXPECT_EQ(h->game.frameNumber, 4u);
  SmackBuiltinToBuffer(h, 0, 0, 8, 4, nullptr, 4);
  SmackBuiltinToBuffer(h, 0, 0, 8, 4, nullptr, 4);
  EXPECT_EQ(log.Count("smack: builtin was asked for destination flags 00000004; only 8-bit (0) is implemented, and "
                      "this game passes 0"),
            1);
  SmackBuiltinClose(h);
}

}  // namespace
