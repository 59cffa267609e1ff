// The port's choice of a ship's captain.
#pragma once

#include "runtime/records.h"

// Makes the unit the captain of the ship it is aboard: the present captain
// loses unit flag 0x1, the unit gains it and the ship loses entity flag
// 0x200 (no captain). A unit aboard no ship is left alone.
void SelectOriginalShipFlag1Unit(OriginalUnit* unit);
