#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "platform/dsound_buffer.h"
#include "platform/dsound_device.h"
#include "platform/mixer.h"
#include "platform/mixer_device.h"
#include "platform/shim_create.h"
#include "test_log.h"

namespace {

// A one-second one-shot played into whatever sink StartMixer chose; seconds
// until GetStatus reports it stopped, or -1 after 10 s.
double SecondsUntilStopped(ShimSoundDevice* device) {
  WAVEFORMATEX f{WAVE_FORMAT_PCM, 1, 22050, 44100, 2, 16, 0};
  DSBUFFERDESC d{24, 0, 44100, 0, &f, {}};
  ShimSoundBuffer* b = nullptr;
  if (device->table->CreateSoundBuffer(device, &d, &b, nullptr) != 0) return -2;
  auto start = std::chrono::steady_clock::now();
  b->table->Play(b, 0, 0, 0);
  DWORD status = 1;
  double seconds = -1;
  while (std::chrono::steady_clock::now() - start < std::chrono::seconds(10)) {
    b->table->GetStatus(b, &status);
    if (status == 0) {
      seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
      break;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  b->table->Release(b);
  return seconds;
}

TEST(DirectSoundSlowTest, SilentSinkKeepsRealTime) {
  if (g_mixerState != kMixerNotStarted) GTEST_SKIP() << "the mixer started earlier in this process";
  setenv("SALTMARROW_AUDIO_DEVICE", "dummy", 1);
  TestLog log;
  void* out = nullptr;
  ASSERT_EQ(ShimDirectSoundCreate(nullptr, &out, nullptr), 0);
  EXPECT_EQ(g_mixerState, kMixerSilentSink);
  EXPECT_TRUE(log.Has("dsound: no audio device (SALTMARROW_AUDIO_DEVICE=dummy); mixing into a silent sink at 22050 Hz"));
  auto* device = static_cast<ShimSoundDevice*>(out);
  double seconds = SecondsUntilStopped(device);
  EXPECT_GT(seconds, 0.8);
  EXPECT_LT(seconds, 2.5);
  device->table->Release(device);
  unsetenv("SALTMARROW_AUDIO_DEVICE");
}

// SDL cannot open the named driver: the game still gets a device and its
// buffers still keep time.
TEST(DirectSoundSlowTest, NoAudioDeviceFallsBackToTheSink) {
  if (g_mixerState != kMixerNotStarted) GTEST_SKIP() << "the mixer started earlier in this process";
  unsetenv("SALTMARROW_AUDIO_DEVICE");
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  TestLog log;
  void* out = nullptr;
  ASSERT_EQ(ShimDirectSoundCreate(nullptr, &out, nullptr), 0);
  EXPECT_EQ(g_mixerState, kMixerSilentSink);
  EXPECT_EQ(log.Count("dsound: no audio device ("), 1);
  double seconds = SecondsUntilStopped(static_cast<ShimSoundDevice*>(out));
  EXPECT_GT(seconds, 0.8);
  EXPECT_LT(seconds, 2.5);
  ShimDirectSoundShutdown();
  EXPECT_EQ(g_mixerState, kMixerNotStarted);
}

TEST(DirectSoundSlowTest, SdlDummyDriverDevice) {
  if (g_mixerState != kMixerNotStarted) GTEST_SKIP() << "the mixer started earlier in this process";
  unsetenv("SALTMARROW_AUDIO_DEVICE");
  setenv("SALTMARROW_AUDIO_DRIVER", "dummy", 1);
  TestLog log;
  void* out = nullptr;
  ASSERT_EQ(ShimDirectSoundCreate(nullptr, &out, nullptr), 0);
  EXPECT_EQ(g_mixerState, kMixerDevice);
  EXPECT_TRUE(log.Has("dsound: requested audio driver dummy"));
  EXPECT_TRUE(log.Has("dsound: SDL audio device open (dummy), 22050 Hz stereo S16, 1024-frame callback"));
  double seconds = SecondsUntilStopped(static_cast<ShimSoundDevice*>(out));
  EXPECT_GT(seconds, 0.8);
  EXPECT_LT(seconds, 2.5);
  ShimDirectSoundShutdown();
  unsetenv("SALTMARROW_AUDIO_DRIVER");
}

}  // namespace
