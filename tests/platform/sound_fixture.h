// Sound buffers made straight on the shared record (no mixer running), and
// the mixer's output read back frame by frame.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <vector>

#include "platform/dsound_buffer.h"
#include "platform/dsound_create.h"
#include "platform/mixer.h"

class SoundFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(EnsureSoundLock());
    UseRate(nullptr);
    g_loopingPlaying = 0;
    ASSERT_EQ(g_buffers, nullptr) << "a buffer from an earlier test is still linked";
  }
  void TearDown() override {
    while (g_buffers != nullptr) {
      g_buffers->count = 1;
      Buffer_Release(g_buffers);
    }
    unsetenv("SALTMARROW_MIXER_RATE");
  }
  static void UseRate(const char* rate) {
    if (rate == nullptr) unsetenv("SALTMARROW_MIXER_RATE");
    else setenv("SALTMARROW_MIXER_RATE", rate, 1);
    ReadMixerRate();
  }
  // Samples are raw values: 0..255 for 8 bits, int16 for 16; stereo
  // interleaved.
  static ShimSoundBuffer* Make(uint32_t bits, uint32_t channels, uint32_t rate, const std::vector<int>& samples,
                               uint32_t caps = DSBCAPS_CTRLVOLUME | DSBCAPS_CTRLPAN | DSBCAPS_CTRLFREQUENCY) {
    uint32_t bytes = static_cast<uint32_t>(samples.size() * bits / 8);
    ShimSoundData* data = NewSoundData(bytes);
    for (size_t i = 0; i < samples.size(); ++i) {
      if (bits == 8) {
        data->bytes[i] = static_cast<uint8_t>(samples[i]);
      } else {
        int16_t value = static_cast<int16_t>(samples[i]);
        memcpy(data->bytes + 2 * i, &value, 2);
      }
    }
    return NewBuffer(nullptr, caps, data, {channels, bits, rate}, caps);
  }
  static void Start(ShimSoundBuffer* b, bool looping = false) {
    b->playing = 1;
    b->looping = looping;
  }
  // Interleaved left, right.
  static std::vector<int16_t> Mix(uint32_t frames) {
    std::vector<int16_t> out(2 * frames, 12345);
    MixCallback(nullptr, reinterpret_cast<uint8_t*>(out.data()), static_cast<int>(frames * 4));
    return out;
  }
};
