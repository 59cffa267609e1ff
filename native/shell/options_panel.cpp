#include "audio/audio_services.h"
#include "audio/image_vars.h"
#include "gfx/control.h"
#include "gfx/image_vars.h"
#include "gfx/presentation_flags.h"
#include "gfx/slider.h"
#include "gfx/ui_root_window.h"
#include "runtime/random.h"
#include "shell/image_vars.h"
#include "shell/movie_queue.h"
#include "shell/movie_queue.h"
#include "shell/startup_menu.h"
#include "shell/startup_panels.h"
#include "world/image_vars.h"

namespace {

constexpr int32_t kDetail = 4, kFrameLockLabel = 5, kFrameLock = 6, kScrollSpeed = 10, kMessageSpeed = 14;
constexpr int32_t kAudioLabel = 15, kMusic = 16, kMusicVolume = 18, kEffectsVolume = 20, kSpeechVolume = 22;
constexpr int32_t kMainMenu = 99;
constexpr uint16_t kThumbEntry = 6;
constexpr uint32_t kOnLabel = 19, kOffLabel = 20;
constexpr int32_t kMaxLevel = 9999;
constexpr uint32_t kOptionsMovieClipCount = 17;

struct Label {
  int32_t id;
  const char* text;
};
constexpr Label kLabels[] = {{3, "Graphical Detail"}, {kFrameLockLabel, "Frame Lock"}, {9, "Scroll Speed"},
                             {13, "Message Speed"},   {kAudioLabel, "Audio"},           {17, "Music Volume"},
                             {19, "Effects Volume"},  {21, "Speech Volume"},            {kMainMenu, "Main Menu"}};

OriginalControlNode* Find(OriginalUiRoot* root, int32_t id) { return FindOriginalRootControl(root, id); }

uint32_t VolumeStep(int32_t volume) { return static_cast<uint32_t>(volume) * 256 / 10000; }
int32_t StepLevel(uint32_t step) { return static_cast<int32_t>(step * 10000 >> 8); }

uint32_t DetailStep() {
  if ((g_presentationFlags & kPresentationDetailHigh) != 0) return 2;
  return (g_presentationFlags & kPresentationDetailMedium) != 0 ? 1 : 0;
}

void SetupSlider(OriginalUiRoot* root, int32_t id, uint32_t count, uint32_t value) {
  OriginalControlNode* slider = Find(root, id);
  if (slider == nullptr) return;
  if (slider->firstChild == nullptr && BuildOriginalSliderChildren(slider)) {
    OriginalControlNode* thumb = slider->firstChild->next;
    SetControlVisualKindAllStates(thumb, kVisualSpriteFrame);
    SetControlVisualPayloadAllStates(thumb, StartupFramePayload(kThumbEntry, 0));
  }
  SetOriginalSliderRange(slider, count, value, 0, 32767);
}

void ShowSwitch(OriginalUiRoot* root, int32_t id, bool on) {
  SetOriginalControlTextById(root, id, g_sharedLabelStrings[on ? kOnLabel : kOffLabel], 0);
}

void ShowSwitches(OriginalUiRoot* root) {
  ShowSwitch(root, kFrameLock, (g_presentationFlags & kPresentationFrameLock) != 0);
  ShowSwitch(root, kMusic, og_alias_g_musicEnabled != 0);
}

void Activate(OriginalUiRoot* root) {
  for (const Label& label : kLabels) SetOriginalControlTextById(root, label.id, label.text, 0);
  SetupSlider(root, kDetail, 3, DetailStep());
  SetupSlider(root, kScrollSpeed, 16, static_cast<uint32_t>(og_alias_g_scrollSpeedSetting / 64 - 1));
  SetupSlider(root, kMessageSpeed, 8, static_cast<uint32_t>(og_alias_g_messageSpeed - 1));
  SetupSlider(root, kMusicVolume, 256, VolumeStep(g_musicVolumeCached));
  SetupSlider(root, kEffectsVolume, 256, VolumeStep(g_effectsVolume));
  SetupSlider(root, kSpeechVolume, 256, VolumeStep(g_speechVolume));
  ShowSwitches(root);
}

void ToggleMusic() {
  if (og_alias_g_musicEnabled == 0) {
    og_alias_g_musicEnabled = 1;
    RequestOriginalPrimaryAudioStream(g_primaryAudioPath, g_primaryAudioLooping);
  } else {
    og_alias_g_musicEnabled = 0;
    ReleaseOriginalPrimaryAudioRequest();
  }
}

void SetEffectsLevel(int32_t level) {
  g_effectsVolume = g_effectsVolumeLevel = level;
  int32_t ambient = level - level * 2500 / 10000;
  ambient = ambient < 0 ? 0 : ambient > kMaxLevel ? kMaxLevel : ambient;
  g_musicVolumeLevel = g_ambientEffectsVolumeLevel = ambient;
}

void Pressed(OriginalUiRoot* root, OriginalControlNode* control) {
  switch (control->id) {
    case kFrameLockLabel:
    case kFrameLock:
      PlayOriginalStartupClick();
      __atomic_xor_fetch(&g_presentationFlags, kPresentationFrameLock, __ATOMIC_ACQ_REL);
      ShowSwitches(root);
      break;
    case kAudioLabel:
    case kMusic:
      ToggleMusic();
      PlayOriginalStartupClick();
      ShowSwitches(root);
      break;
    case kMusicVolume:
      g_musicVolumeCached = g_musicVolumeTarget = StepLevel(control->value);
      ApplyOriginalPrimaryAudioVolume(g_musicVolumeCached);
      break;
    case kEffectsVolume:
      SetEffectsLevel(StepLevel(control->value));
      PlayOriginalStartupClick();
      break;
    case kSpeechVolume: g_speechVolume = g_speechVolumeLevel = StepLevel(control->value); break;
    default: PlayOriginalStartupClick(); break;
  }
}

uint32_t SliderStep(OriginalUiRoot* root, int32_t id, uint32_t missing) {
  OriginalControlNode* slider = Find(root, id);
  return slider != nullptr ? slider->value : missing;
}

void Leave(OriginalUiRoot* root) {
  PlayOriginalStartupClick();
  SwitchOriginalStartupPanel(g_mainMenuUiRoot);
  og_alias_g_scrollSpeedSetting = static_cast<int32_t>((SliderStep(root, kScrollSpeed, 0) + 1) * 64);
  og_alias_g_messageSpeed = static_cast<uint8_t>(static_cast<uint8_t>(SliderStep(root, kMessageSpeed, 0)) + 1);
  uint32_t detail = SliderStep(root, kDetail, 0);
  uint32_t flags = detail == 2 ? kPresentationDetailMedium | kPresentationDetailHigh
                   : detail == 1 ? kPresentationDetailMedium
                                 : 0;
  __atomic_and_fetch(&g_presentationFlags, ~(kPresentationDetailMedium | kPresentationDetailHigh), __ATOMIC_ACQ_REL);
  __atomic_or_fetch(&g_presentationFlags, flags, __ATOMIC_ACQ_REL);
  SaveOriginalOptionsToConfigFile();
}

void PlaySpeechSample() {
  ResetOriginalMovieRequests(1);
  uint32_t entry = static_cast<uint32_t>(OriginalRand()) % kOptionsMovieClipCount;
  RequestOriginalQueuedMovie(g_optionsMovieClips[entry], 0, 1, nullptr, 0);
}

}  // namespace

const char* g_optionsMovieClips[kOptionsMovieClipCount] = {
    "gfx/ad/cnk/cnack.smk",  "gfx/ad/cnk/cnack2.smk", "gfx/ad/cnk/cnack3.smk", "gfx/ad/cnk/cnack4.smk",
    "gfx/ad/cnk/cnack3.smk", "gfx/ad/sm/smaye.smk",   "gfx/ad/cm/maar.smk",    "gfx/ad/cm/mack1.smk",
    "gfx/ad/cm/mack2.smk",   "gfx/ad/cm/mack3.smk",   "gfx/ad/cm/mack5.smk",   "gfx/ad/qm/qmack1.smk",
    "gfx/ad/qm/qmack2.smk",  "gfx/ad/qm/qmack3.smk",  "gfx/ad/qm/qmack4.smk",  "gfx/ad/qm/qmack6.smk",
    "gfx/ad/qm/qyes.smk"};

void HandleStartupOptionsEvent(OriginalControlEvent* event) {
  OriginalControlNode* control = event->control;
  if (event->code == kUiEventActivated) {
    Activate(event->root);
  } else if (event->code == kUiEventPressed && control != nullptr) {
    Pressed(event->root, control);
  } else if (event->code == kUiEventReleased && control != nullptr) {
    if (control->id == kEffectsVolume) PlayOriginalStartupClick();
    if (control->id == kSpeechVolume) PlaySpeechSample();
    if (control->id == kMainMenu) Leave(event->root);
  }
}
