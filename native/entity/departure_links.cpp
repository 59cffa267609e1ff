// First version while the spawn operations are not built.
#include "entity/departure_links.h"

// Queues nothing: the fleet lies where it was placed.
void ScheduleOriginalFleetDepartureActions(OriginalShip*, uint32_t) {}
