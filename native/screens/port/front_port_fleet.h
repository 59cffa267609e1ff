// The fleet window, as far as it stands: the victory screen builds it from
// its own "BackDrop" window, and it closes on its close box. The ship the
// port's and the victory screen's previews draw, and its heading.
#pragma once

#include "gfx/ui_root_types.h"

void HandleOriginalFrontPortFleet(OriginalControlEvent* event);
