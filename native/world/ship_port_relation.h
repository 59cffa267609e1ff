// The daily relation status of town-stationed fleets.
#pragma once

#include "runtime/records.h"

// What a town-stationed fleet leader met at sea, carried into its berth
// town's standing (leaders of the town's own nation only).
void UpdateOriginalShipPortRelationStatus(OriginalShip* ship);
