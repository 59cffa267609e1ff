#include "shell/startup_panels.h"

#include "gfx/control.h"
#include "shell/image_vars.h"
#include "shell/startup_menu.h"

namespace {

constexpr int32_t kCreditsLeave = 99;

// Captions the leave button on activation; its click leads to next.
void HandleLeaveButton(OriginalControlEvent* event, int32_t id, const char* caption, OriginalUiRoot* next) {
  if (event->code == kUiEventActivated) {
    SetOriginalControlTextById(event->root, id, caption, 0);
    return;
  }
  if (event->code != kUiEventReleased || event->control == nullptr || event->control->id != id) return;
  PlayOriginalStartupClick();
  SwitchOriginalStartupPanel(next);
}

}  // namespace

void HandleStartupCreditsEvent(OriginalControlEvent* event) {
  HandleLeaveButton(event, kCreditsLeave, "OK", g_mainMenuUiRoot);
}
