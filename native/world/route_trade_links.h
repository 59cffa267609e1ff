// First versions of the traders' cargo and destination operations and of
// the top-priority world node, which the route selection calls.
#pragma once

#include <cstdint>

#include "runtime/records.h"

// The next destination of a trader leaving home; 100 (any town) while no
// town can be weighed.
uint32_t SelectOriginalShipRouteDestination(OriginalShip* ship);
// Loading at the home town: nothing yet.
void UpdateOriginalShipRouteCargoTrades(OriginalShip* ship);
// Loading at a foreign destination: nothing yet.
void TradeOriginalShipRouteCargoForCategory(OriginalShip* ship, uint32_t town);
