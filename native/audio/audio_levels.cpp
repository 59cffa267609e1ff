#include "audio/audio_levels.h"

#include <algorithm>

#include "audio/audio_engine.h"
#include "audio/image_vars.h"

// Mended: without a mixer every level would fall to 0 at start-up; the
// model answers one device at full wave-out volume instead.
OriginalMixerLines g_mixerModelLines = OriginalDefaultMixerModel();
float g_mixerVolumeScale = 1.0f / 256.0f;

namespace {

constexpr int32_t kTopLevel = 9999;

void Capture(uint8_t* cdVolume, uint8_t* waveVolume, uint8_t* cdMute, uint8_t* waveMute) {
  *cdVolume = ReadOriginalMixer1005Volume();
  *waveVolume = ReadOriginalMixer1008Volume();
  *cdMute = ReadOriginalMixer1005Mute();
  *waveMute = ReadOriginalMixer1008And1004Mute();
}

void Restore(uint8_t waveVolume, uint8_t waveMute) {
  SetOriginalMixer1008Volume(waveVolume);
  SetOriginalMixer1008And1004Mute(waveMute);
}

// Both values of a pair become the wave-out volume times the options
// value's 256ths.
void ScaleLevel(int32_t* optionsValue, int32_t* inUse, uint8_t waveOut) {
  *inUse = waveOut * static_cast<int32_t>(static_cast<float>(*optionsValue) * g_mixerVolumeScale);
  *optionsValue = *inUse;
}

}  // namespace

void DecreaseOriginalPrimaryAudioLevel(int32_t step) {
  if (!OriginalSoundAllowed()) return;
  if (g_musicVolumeTarget > 0) g_musicVolumeCached = g_musicVolumeTarget = std::max(0, g_musicVolumeTarget - step);
  ApplyOriginalPrimaryAudioVolume(g_musicVolumeCached);
}

void IncreaseOriginalPrimaryAudioLevel(int32_t step) {
  if (!OriginalSoundAllowed()) return;
  if (g_musicVolumeTarget < kTopLevel)
    g_musicVolumeCached = g_musicVolumeTarget = std::min(kTopLevel, g_musicVolumeTarget + step);
  ApplyOriginalPrimaryAudioVolume(g_musicVolumeCached);
}

void DecreaseOriginalSlotAudioLevel(int32_t step) {
  if (!OriginalSoundAllowed()) return;
  if (g_effectsVolume > 0) g_effectsVolume = std::max(0, g_effectsVolume - step);
}

// Kept: the key raises the effects back to the options value, overshooting
// it by less than a step, and no further.
void IncreaseOriginalSlotAudioLevel(int32_t step) {
  if (!OriginalSoundAllowed()) return;
  if (g_effectsVolume < g_effectsVolumeLevel)
    g_effectsVolume = std::min(kTopLevel, g_effectsVolume + step);
  else
    g_effectsVolumeLevel = g_effectsVolume;
}

void InitializeOriginalMixerLevels() {
  uint8_t waveOut = ReadOriginalMixer1008Volume();
  SetOriginalMixer1008And1004Mute(0);
  ScaleLevel(&g_musicVolumeTarget, &g_musicVolumeCached, waveOut);
  ScaleLevel(&g_effectsVolumeLevel, &g_effectsVolume, waveOut);
  ScaleLevel(&g_ambientEffectsVolumeLevel, &g_musicVolumeLevel, waveOut);
  ScaleLevel(&g_speechVolumeLevel, &g_speechVolume, waveOut);
}

void CaptureOriginalMixerSnapshotA() {
  Capture(&g_mixerSnapshotAVolume1005, &g_mixerSnapshotAVolume1008, &g_mixerSnapshotAMute1005,
          &g_mixerSnapshotAMute1008And1004);
}
void CaptureOriginalMixerSnapshotB() {
  Capture(&g_mixerSnapshotBVolume1005, &g_mixerSnapshotBVolume1008, &g_mixerSnapshotBMute1005,
          &g_mixerSnapshotBMute1008And1004);
}
void RestoreOriginalMixerSnapshotA() { Restore(g_mixerSnapshotAVolume1008, g_mixerSnapshotAMute1008And1004); }
void RestoreOriginalMixerSnapshotB() { Restore(g_mixerSnapshotBVolume1008, g_mixerSnapshotBMute1008And1004); }
