#include "audio/audio_levels.h"

#include <algorithm>

#include "audio/image_vars.h"

OriginalMixerLines g_mixerModelLines;

namespace {

constexpr int32_t kTopLevel = 9999;

void Capture(uint8_t* cdVolume, uint8_t* waveVolume, uint8_t* cdMute, uint8_t* waveMute) {
  *cdVolume = g_mixerModelLines.compactDiscVolume;
  *waveVolume = g_mixerModelLines.waveOutVolume;
  *cdMute = g_mixerModelLines.compactDiscMute;
  *waveMute = g_mixerModelLines.waveOutAndSynthMute;
}

void Restore(uint8_t waveVolume, uint8_t waveMute) {
  g_mixerModelLines.waveOutVolume = waveVolume;
  g_mixerModelLines.waveOutAndSynthMute = waveMute;
}

}  // namespace

void DecreaseOriginalPrimaryAudioLevel(int32_t step) {
  if (g_audioEnabled == 0) return;
  if (g_musicVolumeTarget > 0) g_musicVolumeCached = g_musicVolumeTarget = std::max(0, g_musicVolumeTarget - step);
  ApplyOriginalPrimaryAudioVolume(g_musicVolumeCached);
}

void IncreaseOriginalPrimaryAudioLevel(int32_t step) {
  if (g_audioEnabled == 0) return;
  if (g_musicVolumeTarget < kTopLevel)
    g_musicVolumeCached = g_musicVolumeTarget = std::min(kTopLevel, g_musicVolumeTarget + step);
  ApplyOriginalPrimaryAudioVolume(g_musicVolumeCached);
}

void DecreaseOriginalSlotAudioLevel(int32_t step) {
  if (g_audioEnabled == 0) return;
  if (g_effectsVolume > 0) g_effectsVolume = std::max(0, g_effectsVolume - step);
}

// Kept: the key raises the effects back to the options value, overshooting
// it by less than a step, and no further.
void IncreaseOriginalSlotAudioLevel(int32_t step) {
  if (g_audioEnabled == 0) return;
  if (g_effectsVolume < g_effectsVolumeLevel)
    g_effectsVolume = std::min(kTopLevel, g_effectsVolume + step);
  else
    g_effectsVolumeLevel = g_effectsVolume;
}

int SuspendOriginalAudioPlayback(void* engine) { return engine != nullptr && g_audioEnabled != 0 ? 1 : 0; }
int ResumeOriginalAudioPlayback(void* engine) { return engine != nullptr && g_audioEnabled != 0 ? 1 : 0; }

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
