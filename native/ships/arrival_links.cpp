#include "ships/arrival_links.h"

// No arriving-ship assembly yet: no ship is made.
OriginalShip* AssembleOriginalArrivingTownShip(uint32_t) { return nullptr; }
// No formation yet: the followers stay where they were put.
void PositionOriginalFleetFormationSlots(OriginalShip*) {}
// No departure orders yet: the fleet keeps the orders it has.
void ScheduleOriginalFleetDepartureActions(OriginalShip*, int) {}
