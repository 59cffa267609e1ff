#include "ships/arrival_links.h"

// No arriving-ship assembly yet: no ship is made.
OriginalShip* AssembleOriginalArrivingTownShip(uint32_t) { return nullptr; }
// No departure orders yet: the fleet keeps the orders it has.
void ScheduleOriginalFleetDepartureActions(OriginalShip*, int) {}
