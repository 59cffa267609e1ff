// The first version of the visit's destroy tab: it closes on its close box
// or on its OK button.
#include "gfx/ui_root_window.h"
#include "screens/aftermath/victory_view.h"

namespace {

constexpr int32_t kOkButton = 3;

bool Closes(const OriginalControlEvent* event) {
  if (event->code == kUiEventCloseBox) return true;
  return event->code == kUiEventReleased && event->control != nullptr && event->control->id == kOkButton;
}

void ClosePanel(OriginalControlEvent* event) {
  if (event != nullptr && Closes(event)) CloseOriginalControlRoot(event->root);
}

}  // namespace

void HandleOriginalVisitDestroy(OriginalControlEvent* event) { ClosePanel(event); }
