// The start-up's scaling of the four level pairs by the wave-out volume.
#include <gtest/gtest.h>

#include "audio/image_vars.h"

namespace {

TEST(MixerLevels, TheLevelsBecomeWholeMultiplesOfTheWaveOutVolume) {
  struct {
    int32_t expected;
    uint8_t waveOut;
    int32_t options;
  } rows[] = {{9945, 255, 9999}, {0, 0, 9999}, {7395, 255, 7500}, {3900, 100, 9999}, {0, 255, 255}};
  for (const auto& row : rows) {
    g_mixerModelLines = {255, row.waveOut, 0, 1};
    g_musicVolumeTarget = g_effectsVolumeLevel = g_ambientEffectsVolumeLevel = g_speechVolumeLevel = row.options;
    InitializeOriginalMixerLevels();
    for (int32_t level : {g_musicVolumeTarget, g_musicVolumeCached, g_effectsVolumeLevel, g_effectsVolume,
                          g_ambientEffectsVolumeLevel, g_musicVolumeLevel, g_speechVolumeLevel, g_speechVolume})
      EXPECT_EQ(level, row.expected) << "wave-out " << int{row.waveOut} << ", options " << row.options;
    EXPECT_EQ(g_mixerModelLines.waveOutAndSynthMute, 0) << "unmuted";
  }
}

TEST(MixerLevels, WithoutAMixerTheModelAnswersFullVolumeUnmuted) {
  EXPECT_EQ(ReadOriginalMixer1008Volume(), 255);
  EXPECT_EQ(ReadOriginalMixer1008And1004Mute(), 0);
}

}  // namespace
