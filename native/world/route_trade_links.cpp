#include "world/route_trade_links.h"

uint32_t SelectOriginalShipRouteDestination(OriginalShip*) { return 100; }

void UpdateOriginalShipRouteCargoTrades(OriginalShip*) {}

void TradeOriginalShipRouteCargoForCategory(OriginalShip*, uint32_t) {}
