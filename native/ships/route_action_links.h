// First versions of the route, port and arrival action callbacks the route
// planners lay out; each rests (answers 0) until the ship actions that
// steer, dock and arrive are built.
#pragma once

#include "runtime/records.h"
#include "ships/ship_actions.h"  // the point, hold and mark orders

// The arrival at the destination town.
int RunOriginalShipAction004c1a70(OriginalEntity* ship);
// The end of an NPC fleet's route: chooses its next one.
int RunOriginalShipAction00425730(OriginalEntity* ship);
// The continuation of a scripted fleet at its destination town.
int RunOriginalShipScriptContinuation004259a0(OriginalEntity* ship);
// The continuation of a roaming fleet at its destination point.
int RunOriginalShipDestinationContinuation00425b90(OriginalEntity* ship);
// The end of the player's voyage to a world point.
int RunOriginalShipAction004c1a20(OriginalEntity* ship);
// The end of the player's travel order.
int RunOriginalShipAction004c1990(OriginalEntity* ship);
