#include "frontend/options_settings.h"

#include "audio/audio_streams.h"
#include "audio/image_vars.h"
#include "frontend/image_vars.h"
#include "frontend/options_file.h"
#include "frontend/startup_menu.h"
#include "gfx/control.h"
#include "gfx/image_vars.h"
#include "gfx/presentation_flags.h"
#include "gfx/slider.h"
#include "gfx/ui_root_window.h"
#include "runtime/random.h"
#include "shell/image_vars.h"
#include "shell/movie_queue.h"
#include "world/image_vars.h"

namespace {

constexpr int32_t kVolumeFull = 10000;
constexpr int32_t kMaxAmbientLevel = 9999;
constexpr uint32_t kOnLabel = 19, kOffLabel = 20;
constexpr int32_t kScrollSpeedUnit = 64;

uint32_t Position(const OriginalControlNode* slider) { return slider != nullptr ? slider->value : 0; }

}  // namespace

uint32_t OriginalVolumeSliderPosition(int32_t volume) {
  return static_cast<uint32_t>(volume) * kVolumeSliderPositions / kVolumeFull;
}

int32_t OriginalSliderVolume(uint32_t position) {
  return static_cast<int32_t>(position * kVolumeFull / kVolumeSliderPositions);
}

uint32_t OriginalDetailSliderPosition() {
  if ((g_presentationFlags & kPresentationDetailHigh) != 0) return 2;
  return (g_presentationFlags & kPresentationDetailMedium) != 0 ? 1 : 0;
}

void SetUpOriginalOptionsSlider(OriginalControlNode* slider, uint32_t count, uint32_t position, uint32_t thumbPayload) {
  if (slider == nullptr) return;
  // The track is the first child the toolkit builds, the thumb the second.
  if (slider->firstChild == nullptr && BuildOriginalSliderChildren(slider) && slider->firstChild->next != nullptr) {
    OriginalControlNode* thumb = slider->firstChild->next;
    SetControlVisualKindAllStates(thumb, kVisualSpriteFrame);
    SetControlVisualPayloadAllStates(thumb, thumbPayload);
  }
  SetOriginalSliderRange(slider, count, position, 0, 0x7fff);
}

const char* OriginalSwitchLabel(bool on) { return g_sharedLabelStrings[on ? kOnLabel : kOffLabel]; }

void ToggleOriginalMusicSwitch() {
  if (og_alias_g_musicEnabled == 0) {
    og_alias_g_musicEnabled = 1;
    RequestOriginalPrimaryAudioStream(g_primaryAudioPath, g_primaryAudioLooping);
  } else {
    og_alias_g_musicEnabled = 0;
    ReleaseOriginalPrimaryAudioRequest();
  }
}

void SetOriginalMusicVolume(int32_t volume) {
  g_musicVolumeCached = g_musicVolumeTarget = volume;
  ApplyOriginalPrimaryAudioVolume(volume);
}

void SetOriginalEffectsVolume(int32_t volume) {
  g_effectsVolume = g_effectsVolumeLevel = volume;
  int32_t ambient = volume - volume * 2500 / kVolumeFull;
  ambient = ambient < 0 ? 0 : ambient > kMaxAmbientLevel ? kMaxAmbientLevel : ambient;
  g_musicVolumeLevel = g_ambientEffectsVolumeLevel = ambient;
}

void SetOriginalSpeechVolume(int32_t volume) { g_speechVolume = g_speechVolumeLevel = volume; }

void ApplyOriginalOptionsSliders(const OriginalControlNode* detail, const OriginalControlNode* scrollSpeed,
                                 const OriginalControlNode* messageSpeed) {
  og_alias_g_scrollSpeedSetting = static_cast<int32_t>((Position(scrollSpeed) + 1) * kScrollSpeedUnit);
  og_alias_g_messageSpeed = static_cast<uint8_t>(static_cast<uint8_t>(Position(messageSpeed)) + 1);
  uint32_t level = Position(detail);
  uint32_t flags = level == 2   ? kPresentationDetailMedium | kPresentationDetailHigh
                   : level == 1 ? kPresentationDetailMedium
                                : 0;
  __atomic_and_fetch(&g_presentationFlags, ~(kPresentationDetailMedium | kPresentationDetailHigh), __ATOMIC_ACQ_REL);
  __atomic_or_fetch(&g_presentationFlags, flags, __ATOMIC_ACQ_REL);
  SaveOriginalOptionsToConfigFile();
}

void PlayOriginalOptionsSpeechSample() {
  ResetOriginalMovieRequests(1);
  uint32_t entry = static_cast<uint32_t>(OriginalRand()) % kOptionsMovieClipCount;
  RequestOriginalQueuedMovie(g_optionsMovieClips[entry], 0, 1, nullptr, 0);
}

void ShowOriginalOptionsSwitches(OriginalUiRoot* root, const OriginalOptionsControls& ids) {
  bool frameLock = (__atomic_load_n(&g_presentationFlags, __ATOMIC_ACQUIRE) & kPresentationFrameLock) != 0;
  SetOriginalControlTextById(root, ids.frameLock, OriginalSwitchLabel(frameLock), 0);
  SetOriginalControlTextById(root, ids.music, OriginalSwitchLabel(og_alias_g_musicEnabled != 0), 0);
}

void SetUpOriginalOptionsControls(OriginalUiRoot* root, const OriginalOptionsControls& ids, uint32_t thumbPayload,
                                  int32_t music, int32_t effects, int32_t speech) {
  struct Slider {
    int32_t id;
    uint32_t count, position;
  };
  const Slider sliders[] = {
      {ids.detail, kDetailSliderPositions, OriginalDetailSliderPosition()},
      {ids.scrollSpeed, kScrollSpeedSliderPositions, static_cast<uint32_t>(og_alias_g_scrollSpeedSetting / 64 - 1)},
      {ids.messageSpeed, kMessageSpeedSliderPositions, static_cast<uint32_t>(og_alias_g_messageSpeed - 1)},
      {ids.musicVolume, kVolumeSliderPositions, OriginalVolumeSliderPosition(music)},
      {ids.effectsVolume, kVolumeSliderPositions, OriginalVolumeSliderPosition(effects)},
      {ids.speechVolume, kVolumeSliderPositions, OriginalVolumeSliderPosition(speech)}};
  for (const Slider& slider : sliders)
    SetUpOriginalOptionsSlider(FindOriginalRootControl(root, slider.id), slider.count, slider.position, thumbPayload);
  ShowOriginalOptionsSwitches(root, ids);
}

void PressOriginalOptionsControl(OriginalUiRoot* root, OriginalControlNode* control,
                                 const OriginalOptionsControls& ids) {
  int32_t id = control->id;
  if (id == ids.frameLockLabel || id == ids.frameLock) {
    PlayOriginalStartupClick();
    __atomic_xor_fetch(&g_presentationFlags, kPresentationFrameLock, __ATOMIC_ACQ_REL);
    ShowOriginalOptionsSwitches(root, ids);
  } else if (id == ids.audioLabel || id == ids.music) {
    ToggleOriginalMusicSwitch();
    PlayOriginalStartupClick();
    ShowOriginalOptionsSwitches(root, ids);
  } else if (id == ids.musicVolume) {
    SetOriginalMusicVolume(OriginalSliderVolume(control->value));
  } else if (id == ids.effectsVolume) {
    SetOriginalEffectsVolume(OriginalSliderVolume(control->value));
    PlayOriginalStartupClick();
  } else if (id == ids.speechVolume) {
    SetOriginalSpeechVolume(OriginalSliderVolume(control->value));
  } else {
    PlayOriginalStartupClick();
  }
}

void ApplyOriginalOptionsPanel(OriginalUiRoot* root, const OriginalOptionsControls& ids) {
  ApplyOriginalOptionsSliders(FindOriginalRootControl(root, ids.detail), FindOriginalRootControl(root, ids.scrollSpeed),
                              FindOriginalRootControl(root, ids.messageSpeed));
}
