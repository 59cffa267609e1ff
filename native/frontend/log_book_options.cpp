// The log book's options panel: frame lock, music and the volumes change at
// once; detail and both speeds are taken from their sliders when the panel
// closes (another tab or the log book's closing), which also writes the
// options file.
#include "audio/image_vars.h"
#include "frontend/log_book.h"
#include "frontend/options_settings.h"
#include "gfx/control.h"
#include "gfx/ui_root_window.h"
#include "shell/image_vars.h"
#include "shell/panel_controls.h"

namespace {

constexpr OriginalOptionsControls kControls = {2, 3, 4, 6, 8, 9, 10, 12, 14, 16};
constexpr uint16_t kThumbEntry = 3;

constexpr OriginalControlCaption kLabels[] = {{1, "Graphical Detail"}, {3, "Frame Lock"},    {5, "Scroll Speed"},
                                              {7, "Message Speed"},    {9, "Audio"},         {11, "Music Volume"},
                                              {13, "Effects Volume"},  {15, "Speech Volume"}};

void Activate(OriginalUiRoot* root) {
  SetOriginalControlCaptions(root, kLabels, sizeof kLabels / sizeof kLabels[0]);
  SetUpOriginalOptionsControls(root, kControls, OverlayFramePayload(kThumbEntry, 0), g_musicVolumeTarget,
                               g_effectsVolumeLevel, g_speechVolumeLevel);
}

}  // namespace

void HandleOptionsOverlayEvent(OriginalControlEvent* event) {
  OriginalUiRoot* root = event->root;
  OriginalControlNode* control = event->control;
  if (event->code == kUiEventActivated) {
    Activate(root);
  } else if (event->code == kUiEventPressed && control != nullptr) {
    PressOriginalOptionsControl(root, control, kControls);
  } else if (event->code == kUiEventReleased && control != nullptr) {
    if (control->id == kControls.speechVolume) PlayOriginalOptionsSpeechSample();
  } else if (event->code == kUiEventClosed) {
    ApplyOriginalOptionsPanel(root, kControls);
  }
}
