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

// Stop and restart every playing buffer and stream; 0 when the engine is
// not running (always, while audio is off).
int SuspendOriginalAudioPlayback(void* engine);
int ResumeOriginalAudioPlayback(void* engine);

// The model of the mixer lines the snapshots read and set.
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
