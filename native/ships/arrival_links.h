// Set-up steps of an arriving town ship that the NPC route and NPC fleet
// code build.
#pragma once

#include <cstdint>

#include "runtime/records.h"
#include "world/npc_fleets.h"

// The NPC ship and its fleet for a town's arrival (leader), or null.
OriginalShip* AssembleOriginalArrivingTownShip(uint32_t town);
// Gives every ship of the fleet its stop order and, unless keep, the hold.
void ScheduleOriginalFleetDepartureActions(OriginalShip* ship, int keep);
