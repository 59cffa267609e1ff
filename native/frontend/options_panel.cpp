#include "audio/image_vars.h"
#include "frontend/options_settings.h"
#include "frontend/startup_menu.h"
#include "frontend/startup_panels.h"
#include "gfx/control.h"
#include "gfx/image_vars.h"
#include "gfx/ui_root_window.h"
#include "shell/image_vars.h"
#include "shell/panel_controls.h"

namespace {

constexpr OriginalOptionsControls kControls = {4, 5, 6, 10, 14, 15, 16, 18, 20, 22};
constexpr int32_t kMainMenu = 99;
constexpr uint16_t kThumbEntry = 6;

constexpr OriginalControlCaption kLabels[] = {{3, "Graphical Detail"}, {5, "Frame Lock"},     {9, "Scroll Speed"},
                                              {13, "Message Speed"},   {15, "Audio"},         {17, "Music Volume"},
                                              {19, "Effects Volume"},  {21, "Speech Volume"}, {kMainMenu, "Main Menu"}};

void Activate(OriginalUiRoot* root) {
  SetOriginalControlCaptions(root, kLabels, sizeof kLabels / sizeof kLabels[0]);
  SetUpOriginalOptionsControls(root, kControls, StartupFramePayload(kThumbEntry, 0), g_musicVolumeCached,
                               g_effectsVolume, g_speechVolume);
}

void Leave(OriginalUiRoot* root) {
  PlayOriginalStartupClick();
  SwitchOriginalStartupPanel(g_mainMenuUiRoot);
  ApplyOriginalOptionsPanel(root, kControls);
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
    PressOriginalOptionsControl(event->root, control, kControls);
  } else if (event->code == kUiEventReleased && control != nullptr) {
    if (control->id == kControls.effectsVolume) PlayOriginalStartupClick();
    if (control->id == kControls.speechVolume) PlayOriginalOptionsSpeechSample();
    if (control->id == kMainMenu) Leave(event->root);
  }
}
