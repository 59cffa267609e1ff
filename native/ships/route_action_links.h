// First versions of the ship orders the route planners lay out beside the
// route actions (route_actions.h); each rests (answers 0) until the ship
// orders that steer and trim are built.
#pragma once

#include "runtime/records.h"
#include "ships/route_actions.h"

// Sail to the point in the node's parameters.
int RunOriginalShipAction004c4a00(OriginalEntity* ship);
// The under-way mark: sets the sail override.
int RunOriginalShipAction004c4330(OriginalEntity* ship);
// Its clear: drops the sail override.
int RunOriginalShipAction004c4350(OriginalEntity* ship);
// The hold at a point.
int RunOriginalShipAction004c5840(OriginalEntity* ship);
