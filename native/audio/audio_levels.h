// The music and effects level keys, the playback suspend and resume of an
// application switch, and the system mixer's snapshots. The desktop's mixer
// is never touched: the snapshots swap the lines of an in-process model.
#pragma once

#include <cstdint>

// Music level (g_musicVolumeTarget, copied to g_musicVolumeCached and
// applied) and effects level (g_effectsVolume) steps; nothing while audio
// is off.
void DecreaseOriginalPrimaryAudioLevel(int32_t step);
void IncreaseOriginalPrimaryAudioLevel(int32_t step);
void DecreaseOriginalSlotAudioLevel(int32_t step);
void IncreaseOriginalSlotAudioLevel(int32_t step);

// The model of the mixer lines the snapshots read and set: one mixer device
// whose wave-out line starts at full volume, unmuted.
struct OriginalMixerLines {
  uint8_t compactDiscVolume;
  uint8_t waveOutVolume;
  uint8_t compactDiscMute;
  uint8_t waveOutAndSynthMute;
};
extern OriginalMixerLines g_mixerModelLines;

// Snapshot B holds the desktop's settings, A the game's; a restore sets
// the wave-out volume and the wave-out and synthesizer mute (the
// compact-disc values are captured, never restored).
void CaptureOriginalMixerSnapshotA();
void CaptureOriginalMixerSnapshotB();
void RestoreOriginalMixerSnapshotA();
void RestoreOriginalMixerSnapshotB();

// The lines' volume bytes (the high byte of the 16-bit mixer value) and
// mute flags, and their setters.
uint8_t ReadOriginalMixer1008Volume();
uint8_t ReadOriginalMixer1005Volume();
uint8_t ReadOriginalMixer1005Mute();
uint8_t ReadOriginalMixer1008And1004Mute();
void SetOriginalMixer1008Volume(uint8_t volume);
void SetOriginalMixer1008And1004Mute(uint8_t mute);
// Unmutes wave-out and synthesizer and scales the four level pairs by the
// wave-out volume: level = volume x trunc(options value / 256).
void InitializeOriginalMixerLevels();
