// What the start-up and the log book options panels share: the slider
// arithmetic, the settings a control changes at once, the ones taken from
// their sliders when the panel is left (then the options file is written),
// and the speech sample.
#pragma once

#include <cstdint>

#include "gfx/ui_root_types.h"

constexpr uint32_t kVolumeSliderPositions = 256;
constexpr uint32_t kDetailSliderPositions = 3;
constexpr uint32_t kScrollSpeedSliderPositions = 16;
constexpr uint32_t kMessageSpeedSliderPositions = 8;
constexpr uint32_t kOptionsMovieClipCount = 17;

// A volume 0-10000 as a slider position (truncated; 10000 gives 256, which
// the slider holds at its last position), and a position as a volume
// (truncated: the last position is 9960).
uint32_t OriginalVolumeSliderPosition(int32_t volume);
int32_t OriginalSliderVolume(uint32_t position);
// 0 low, 1 medium, 2 high from the detail flags.
uint32_t OriginalDetailSliderPosition();
// Builds the track and thumb once (the thumb showing the frame payload in
// every state) and sets the count and position, clamped to the last.
void SetUpOriginalOptionsSlider(OriginalControlNode* slider, uint32_t count, uint32_t position, uint32_t thumbPayload);
// The "On" or "Off" label.
const char* OriginalSwitchLabel(bool on);
// Music on (restarting the last requested track) or off (releasing it).
void ToggleOriginalMusicSwitch();
void SetOriginalMusicVolume(int32_t volume);
// The effects volume and the ambient level, three quarters of it.
void SetOriginalEffectsVolume(int32_t volume);
void SetOriginalSpeechVolume(int32_t volume);
// Detail, scroll speed and message speed from their sliders (a missing one
// counts as position 0), then the options file.
void ApplyOriginalOptionsSliders(const OriginalControlNode* detail, const OriginalControlNode* scrollSpeed,
                                 const OriginalControlNode* messageSpeed);
// The ids of an options panel's controls.
struct OriginalOptionsControls {
  int32_t detail, frameLockLabel, frameLock, scrollSpeed, messageSpeed;
  int32_t audioLabel, music, musicVolume, effectsVolume, speechVolume;
};
// Every slider from the settings (the volumes as the panel reads them),
// their thumbs showing the frame payload; the switches' "On" or "Off".
void SetUpOriginalOptionsControls(OriginalUiRoot* root, const OriginalOptionsControls& ids, uint32_t thumbPayload,
                                  int32_t music, int32_t effects, int32_t speech);
void ShowOriginalOptionsSwitches(OriginalUiRoot* root, const OriginalOptionsControls& ids);
// A press or slider move: frame lock and music toggle with a click, the
// volumes follow their sliders (the effects one with a click to hear it),
// any other control clicks.
void PressOriginalOptionsControl(OriginalUiRoot* root, OriginalControlNode* control,
                                 const OriginalOptionsControls& ids);
// Detail and both speeds from the panel's sliders, then the options file.
void ApplyOriginalOptionsPanel(OriginalUiRoot* root, const OriginalOptionsControls& ids);
// Replaces any adviser movie by a random one of the speech samples.
void PlayOriginalOptionsSpeechSample();
