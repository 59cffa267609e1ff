#include "shell/overlay_panel_links.h"

// The panel shows its window as the layout gives it.
void HandleFleetOverlayEvent(OriginalControlEvent*) {}
// The panel shows its window as the layout gives it.
void HandleCrewOverlayEvent(OriginalControlEvent*) {}
// The panel shows its window as the layout gives it.
void HandleMissionsOverlayEvent(OriginalControlEvent*) {}
// The panel shows its window as the layout gives it.
void HandleLettersOverlayEvent(OriginalControlEvent*) {}
// The window shows as the layout gives it.
void HandleShipInformationOverlayEvent(OriginalControlEvent*) {}
