// First versions of the victory screen's other panels: each closes on its
// close box or on its OK button (the sea-pillage panel on its close box
// alone); the sunk-ships message closes itself when
// it opens. The message windows and the cash popup lock the sidebar and
// the main panel while they are up.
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

// A window over the screen: the panels beneath are locked while it is up.
void CloseMessage(OriginalControlEvent* event) {
  if (event == nullptr) return;
  if (event->code == kUiEventActivated) SuspendOriginalVictoryPanels();
  if (!Closes(event)) return;
  CloseOriginalControlRoot(event->root);
  ResumeOriginalVictoryPanels();
}

}  // namespace

// Its control 3 browses to the next ship: the panel closes on its close box only.
void HandleOriginalVictorySeaPillage(OriginalControlEvent* event) {
  if (event != nullptr && event->code == kUiEventCloseBox) CloseOriginalControlRoot(event->root);
}
void HandleOriginalVisitDestroy(OriginalControlEvent* event) { ClosePanel(event); }
void HandleOriginalVisitOccupy(OriginalControlEvent* event) { ClosePanel(event); }
void HandleOriginalVisitTorture(OriginalControlEvent* event) { ClosePanel(event); }
void HandleOriginalVisitBooty(OriginalControlEvent* event) { ClosePanel(event); }
void HandleOriginalVictorySailorMessage(OriginalControlEvent* event) { CloseMessage(event); }
void HandleOriginalVictoryOfficerMessage(OriginalControlEvent* event) { CloseMessage(event); }
void HandleOriginalVictoryCashPopup(OriginalControlEvent* event) { CloseMessage(event); }
void HandleOriginalVictoryNoShipsMessage(OriginalControlEvent* event) { CloseMessage(event); }
void HandleOriginalVictoryMessage(OriginalControlEvent* event) { CloseMessage(event); }

void HandleOriginalVictorySunkShipsMessage(OriginalControlEvent* event) {
  if (event != nullptr && event->code == kUiEventActivated) CloseOriginalControlRoot(event->root);
}
