// The departure orders of a new fleet. Until the spawn operations are
// built, the first version (entity/departure_links.cpp) queues nothing.
#pragma once

#include <cstdint>

#include "runtime/records.h"

// Gives every ship of the ship's fleet the stop order and, unless told to
// keep its orders, the hold order behind it.
void ScheduleOriginalFleetDepartureActions(OriginalShip* ship, uint32_t keepOrders);
