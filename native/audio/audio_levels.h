// The music and effects level keys, the playback suspend and resume of an
// application switch, and the system mixer's snapshots. The desktop's mixer
// is never touched: the snapshots swap the lines of an in-process model.
#pragma once

#include <cstdint>

// Music level (g_musicVolumeTarget, copied to g_musicVolumeCached and
// applied) and effects level (g_effectsVolume) steps; nothing while audio
// or the sound switch is off.
void DecreaseOriginalPrimaryAudioLevel(int32_t step);
void IncreaseOriginalPrimaryAudioLevel(int32_t step);
void DecreaseOriginalSlotAudioLevel(int32_t step);
void IncreaseOriginalSlotAudioLevel(int32_t step);

// The in-process model of the system mixer the level calls walk: devices
// in index order, each with its wave-out (0x1008), compact-disc (0x1005)
// and synthesizer (0x1004) lines, each line with a volume and a mute
// control of one value per channel, or one value when uniform.
struct OriginalMixerControl {
  uint8_t present;
  uint8_t uniform;
  uint32_t values[2];  // volumes 0..65535, mutes 0 or 1
};
struct OriginalMixerLine {
  uint8_t present;
  uint32_t channels;  // 1 or 2
  OriginalMixerControl volume;
  OriginalMixerControl mute;
};
struct OriginalMixerDevice {
  uint8_t opens;  // 0: the open fails
  OriginalMixerLine waveOut;
  OriginalMixerLine compactDisc;
  OriginalMixerLine synthesizer;
};
constexpr uint32_t kMixerModelDevices = 4;
struct OriginalMixerLines {
  uint32_t deviceCount;
  OriginalMixerDevice devices[kMixerModelDevices];
};
// One device whose lines are stereo at full volume, unmuted.
extern OriginalMixerLines g_mixerModelLines;
OriginalMixerLines OriginalDefaultMixerModel();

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
