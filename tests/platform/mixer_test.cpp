#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "platform/mixer.h"
#include "platform/mixer_diag.h"
#include "platform/sound_buffer_stop.h"
#include "sound_fixture.h"
#include "test_log.h"

namespace {

struct MixCase {
  const char* name;
  const char* rate;  // SALTMARROW_MIXER_RATE, null for the default
  uint32_t bits;
  uint32_t channels;
  uint32_t bufferRate;
  std::vector<int> samples;
  int32_t volume;
  int32_t pan;
  bool looping;
  std::vector<int> left;
  std::vector<int> right;  // empty: the same as left
};

const MixCase kMixCases[] = {
    {"passthrough at 22050", nullptr, 16, 1, 22050, {100, -200, 32767, -32768, 5}, 0, 0, false,
     {100, -200, 32767, -32768, 5, 0, 0}, {}},
    {"stereo passthrough", nullptr, 16, 2, 22050, {1, -1, 2, -2, 3, -3}, 0, 0, false, {1, 2, 3, 0}, {-1, -2, -3, 0}},
    // Halves are taken down to the next lower integer: 100.5 -> 100, 25.5 -> 25.
    {"linear from 11025", nullptr, 16, 1, 11025, {0, 100, 101, -50}, 0, 0, false,
     {0, 50, 100, 100, 101, 25, -50, -50, 0, 0}, {}},
    {"linear looping wraps to the first frame", nullptr, 16, 1, 11025, {10, 20}, 0, 0, true, {10, 15, 20, 15, 10, 15},
     {}},
    {"44100 buffer at 44100 is linear with fraction 0", "44100", 16, 1, 44100, {7, -9, 11}, 0, 0, false,
     {7, -9, 11, 0}, {}},
    {"sinc from 22050 to 44100", "44100", 16, 1, 22050, {0, 0, 0, 1000, 0, 0, 0}, 0, 0, false,
     {0, 24, 0, -136, 0, 611, 1000, 611, 0, -136, 0, 24, 0, 0, 0, 0}, {}},
    {"volume -10000 is silent", nullptr, 16, 1, 22050, {20000, -20000}, -10000, 0, false, {0, 0}, {}},
    {"volume -600 pan right", nullptr, 16, 1, 22050, {20000}, -600, 10000, false, {0}, {10023}},
    {"pan full left", nullptr, 16, 1, 22050, {20000}, 0, -10000, false, {20000}, {0}},
    {"8-bit mapping", nullptr, 8, 1, 22050, {128, 0, 255, 129}, 0, 0, false, {0, -32768, 32512, 256, 0}, {}},
    {"8-bit stereo", nullptr, 8, 2, 22050, {0, 255}, 0, 0, false, {-32768, 0}, {32512, 0}},
    {"looping at the output rate", nullptr, 16, 1, 22050, {1, 2, 3}, 0, 0, true, {1, 2, 3, 1, 2, 3, 1}, {}},
};

class MixerTest : public SoundFixture {};

TEST_F(MixerTest, SampleSequences) {
  for (const MixCase& c : kMixCases) {
    SCOPED_TRACE(c.name);
    UseRate(c.rate);
    ShimSoundBuffer* b = Make(c.bits, c.channels, c.bufferRate, c.samples);
    b->volume = c.volume;
    b->pan = c.pan;
    Start(b, c.looping);
    std::vector<int16_t> out = Mix(static_cast<uint32_t>(c.left.size()));
    const std::vector<int>& right = c.right.empty() ? c.left : c.right;
    for (size_t i = 0; i < c.left.size(); ++i) {
      EXPECT_EQ(out[2 * i], c.left[i]) << "left of frame " << i;
      EXPECT_EQ(out[2 * i + 1], right[i]) << "right of frame " << i;
    }
    Buffer_Release(b);
  }
}

TEST_F(MixerTest, ResamplingIsContinuousAcrossCallbacks) {
  ShimSoundBuffer* b = Make(16, 1, 11025, {0, 100, 200, 300});
  Start(b);
  std::vector<int16_t> first = Mix(3);
  std::vector<int16_t> second = Mix(3);
  EXPECT_EQ(first[4], 100);
  EXPECT_EQ(second[0], 150);  // the half-frame fraction survives the call
  EXPECT_EQ(second[2], 200);
}

TEST_F(MixerTest, SincTable) {
  UseRate("44100");
  ASSERT_EQ(g_sincReady, 1);
  EXPECT_EQ(std::vector<int>(g_sinc[0], g_sinc[0] + 6), (std::vector<int>{0, 0, 32768, 0, 0, 0}));
  EXPECT_EQ(std::vector<int>(g_sinc[128], g_sinc[128] + 6), (std::vector<int>{801, -4452, 20035, 20035, -4452, 801}));
  for (int p = 0; p < kSincPhases; ++p) {
    int sum = 0;
    for (int j = 0; j < kSincTaps; ++j) sum += g_sinc[p][j];
    EXPECT_NEAR(sum, 32768, 3) << "phase " << p;
  }
  UseRate(nullptr);
  EXPECT_EQ(g_sincReady, 0);
}

TEST_F(MixerTest, Gains) {
  struct {
    int32_t volume, pan, left, right;
  } cases[] = {{0, 0, 65536, 65536}, {-10000, 0, 0, 0}, {-600, 10000, 0, 32845}, {-600, -10000, 32845, 0},
               {0, 2000, 6553, 65536}};
  for (const auto& c : cases) {
    MixGains g = ComputeGains(c.volume, c.pan);
    EXPECT_EQ(g.left, c.left) << c.volume << "/" << c.pan;
    EXPECT_EQ(g.right, c.right) << c.volume << "/" << c.pan;
  }
}

TEST_F(MixerTest, TwoFullScaleBuffersSaturate) {
  Start(Make(16, 1, 22050, {32767, -32768, 20000}));
  Start(Make(16, 1, 22050, {32767, -32768, 20000}));
  std::vector<int16_t> out = Mix(3);
  EXPECT_EQ(out[0], 32767);
  EXPECT_EQ(out[2], -32768);
  EXPECT_EQ(out[4], 32767);
}

TEST_F(MixerTest, OneShotEndsAndLoopingWraps) {
  std::vector<int> samples(100, 1000);
  ShimSoundBuffer* once = Make(16, 1, 22050, samples);
  ShimSoundBuffer* loop = Make(16, 1, 22050, samples);
  Start(once);
  Start(loop, true);
  std::vector<int16_t> out = Mix(1024);
  EXPECT_EQ(out[2 * 99], 2000);
  EXPECT_EQ(out[2 * 100], 1000);
  EXPECT_EQ(once->playing, 0);
  EXPECT_EQ(once->cursor, 0u);
  EXPECT_EQ(loop->playing, 1);
  EXPECT_EQ(loop->cursor, uint64_t{24} << 32);
}

TEST_F(MixerTest, StopAfterBudget) {
  std::vector<int> samples(1000, 500);
  ShimSoundBuffer* b = Make(16, 1, 22050, samples);
  Start(b, true);
  ASSERT_EQ(ShimSoundBufferStopAfterBytes(b, 4410), 0);
  std::vector<int16_t> out = Mix(3000);
  EXPECT_EQ(out[2 * 2204], 500);
  EXPECT_EQ(out[2 * 2205], 0);
  EXPECT_EQ(b->playing, 0);
  EXPECT_EQ(b->looping, 0);
  EXPECT_EQ(b->stopAfterArmed, 0);
  EXPECT_EQ(b->cursor, 0u);

  Start(b, true);
  b->cursor = uint64_t{7} << 32;
  ASSERT_EQ(ShimSoundBufferStopAfterBytes(b, 1), 0);  // less than one frame
  EXPECT_EQ(b->playing, 0);
  EXPECT_EQ(b->cursor, 0u);
}

TEST_F(MixerTest, StopAfterRefusals) {
  ShimSoundBuffer* primary = Make(16, 2, 22050, std::vector<int>(64), DSBCAPS_PRIMARYBUFFER);
  ShimSoundBuffer unlisted{};
  unlisted.blockAlign = 2;
  EXPECT_EQ(ShimSoundBufferStopAfterBytes(nullptr, 10), E_INVALIDARG);
  EXPECT_EQ(ShimSoundBufferStopAfterBytes(&unlisted, 10), E_INVALIDARG);
  EXPECT_EQ(ShimSoundBufferStopAfterBytes(primary, 10), E_INVALIDARG);
}

TEST_F(MixerTest, PrimaryOnlyAdvances) {
  ShimSoundBuffer* primary = Make(16, 2, 22050, std::vector<int>(16, 9000), DSBCAPS_PRIMARYBUFFER);
  Start(primary);
  std::vector<int16_t> out = Mix(20);
  for (int16_t sample : out) EXPECT_EQ(sample, 0);
  EXPECT_EQ(primary->cursor, uint64_t{4} << 32);  // 20 frames into 8, wrapped
  EXPECT_EQ(primary->playing, 1);
}

TEST_F(MixerTest, RateFromTheEnvironment) {
  TestLog log;
  struct {
    const char* value;
    uint32_t rate, samples;
    bool refused;
  } cases[] = {{"8000", 22050, 1024, true},    {"192001", 22050, 1024, true}, {"44100x", 22050, 1024, true},
               {"11025", 11025, 1024, false}, {"44100", 44100, 2048, false}, {"88200", 88200, 4096, false},
               {"192000", 192000, 4096, false}};
  for (const auto& c : cases) {
    UseRate(c.value);
    EXPECT_EQ(g_mixerRate, c.rate) << c.value;
    EXPECT_EQ(g_mixerSamples, c.samples) << c.value;
    std::string refusal =
        std::string("dsound: SALTMARROW_MIXER_RATE=") + c.value + " is outside 11025..192000; keeping 22050 Hz";
    EXPECT_EQ(log.Has(refusal), c.refused) << c.value;
  }
  EXPECT_TRUE(log.Has("dsound: SALTMARROW_MIXER_RATE=44100: mixing at 44100 Hz, 2048-frame callback, 6-tap "
                      "windowed-sinc upsampling"));
}

TEST_F(MixerTest, LoopingTraceLine) {
  TestLog log;
  g_audioTrace = 1;
  Start(Make(16, 1, 22050, std::vector<int>(8)), true);
  Mix(4);
  Mix(4);
  g_audioTrace = -1;
  EXPECT_EQ(log.Count("audio: mixing 1 looping secondary buffer: #"), 1);
}

}  // namespace
