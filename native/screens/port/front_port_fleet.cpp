#include "screens/port/front_port_fleet.h"

#include "gfx/ui_root_window.h"

void HandleOriginalFrontPortFleet(OriginalControlEvent* event) {
  if (event != nullptr && event->code == kUiEventCloseBox) CloseOriginalControlRoot(event->root);
}
