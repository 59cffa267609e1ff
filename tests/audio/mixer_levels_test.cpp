// The mixer calls over the model's devices and lines, and the start-up's
// scaling of the four level pairs by the wave-out volume.
#include <gtest/gtest.h>

#include "audio/image_vars.h"

namespace {

class MixerLevels : public ::testing::Test {
 protected:
  void SetUp() override { g_mixerModelLines = OriginalDefaultMixerModel(); }
  static OriginalMixerDevice& Device(uint32_t i) { return g_mixerModelLines.devices[i]; }
};

TEST_F(MixerLevels, TheLevelsBecomeWholeMultiplesOfTheWaveOutVolume) {
  struct {
    int32_t expected;
    uint8_t waveOut;
    int32_t options;
  } rows[] = {{9945, 255, 9999}, {0, 0, 9999}, {7395, 255, 7500}, {3900, 100, 9999}, {0, 255, 255}};
  for (const auto& row : rows) {
    SetOriginalMixer1008Volume(row.waveOut);
    SetOriginalMixer1008And1004Mute(1);
    g_musicVolumeTarget = g_effectsVolumeLevel = g_ambientEffectsVolumeLevel = g_speechVolumeLevel = row.options;
    InitializeOriginalMixerLevels();
    for (int32_t level : {g_musicVolumeTarget, g_musicVolumeCached, g_effectsVolumeLevel, g_effectsVolume,
                          g_ambientEffectsVolumeLevel, g_musicVolumeLevel, g_speechVolumeLevel, g_speechVolume})
      EXPECT_EQ(level, row.expected) << "wave-out " << int{row.waveOut} << ", options " << row.options;
    EXPECT_EQ(ReadOriginalMixer1008And1004Mute(), 0) << "unmuted";
  }
}

TEST_F(MixerLevels, NoMixerDeviceGivesEveryLevelZero) {
  g_mixerModelLines.deviceCount = 0;
  g_effectsVolumeLevel = 7500;
  InitializeOriginalMixerLevels();
  EXPECT_EQ(g_effectsVolume, 0);
  SetOriginalMixer1008Volume(100);
  EXPECT_EQ(ReadOriginalMixer1008Volume(), 0) << "the setters do nothing";
}

TEST_F(MixerLevels, TheReadersWalkEveryDevice) {
  EXPECT_EQ(ReadOriginalMixer1008Volume(), 255) << "the default model: full volume";
  EXPECT_EQ(ReadOriginalMixer1008And1004Mute(), 0);
  Device(0).waveOut.volume.values[0] = 0x1234;  // the louder channel counts
  EXPECT_EQ(ReadOriginalMixer1008Volume(), 0xFF);
  Device(0).waveOut.volume.values[1] = 0x3456;
  EXPECT_EQ(ReadOriginalMixer1008Volume(), 0x34);
  g_mixerModelLines.deviceCount = 2;
  Device(1) = Device(0);
  Device(1).waveOut.channels = 1;
  Device(1).waveOut.volume.values[0] = 0x7000;
  EXPECT_EQ(ReadOriginalMixer1008Volume(), 0x70) << "the last device wins";
  Device(1).synthesizer.mute.values[0] = 1;
  EXPECT_EQ(ReadOriginalMixer1008And1004Mute(), 1) << "the synthesizer's mute counts";
  Device(1).opens = 0;
  EXPECT_EQ(ReadOriginalMixer1008Volume(), 0x34) << "a failing open ends the walk";
  Device(0).waveOut.volume.present = 0;
  EXPECT_EQ(ReadOriginalMixer1008Volume(), 255) << "no volume control reads full";
  Device(0).compactDisc.mute.values[0] = 1;
  EXPECT_EQ(ReadOriginalMixer1005Mute(), 1);
  Device(0).compactDisc.mute.present = 0;
  EXPECT_EQ(ReadOriginalMixer1005Mute(), 0) << "a missing control reads 0";
}

TEST_F(MixerLevels, TheSettersReachEveryChannelAndUniformControlsTakeOneValue) {
  Device(0).waveOut.mute.uniform = 0;
  SetOriginalMixer1008Volume(255);
  EXPECT_EQ(Device(0).waveOut.volume.values[0], 65535u);
  EXPECT_EQ(Device(0).waveOut.volume.values[1], 65535u);
  SetOriginalMixer1008And1004Mute(1);
  EXPECT_EQ(Device(0).waveOut.mute.values[1], 1u) << "per channel";
  EXPECT_EQ(Device(0).synthesizer.mute.values[0], 1u);
  EXPECT_EQ(Device(0).synthesizer.mute.values[1], 0u) << "uniform: one value";
  Device(0).waveOut.mute.present = 0;
  SetOriginalMixer1008And1004Mute(0);
  EXPECT_EQ(Device(0).synthesizer.mute.values[0], 1u) << "a missing wave-out mute stops both walks";
}

}  // namespace
