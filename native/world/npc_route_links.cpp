// First versions while no route file is read: no town has routes.
#include "world/npc_route_links.h"

// Reads nothing: the tables stay empty.
void ReloadOriginalTownRouteTables(const char*) {}

// No routes to hand out.
OriginalTownRoute* FetchOriginalNextShipRouteTableEntry(uint32_t) { return nullptr; }

// Without route points nothing is scheduled.
void AssignOriginalShipRouteTableEntry(OriginalShip*, OriginalTownRoute*) {}

// Without route points nothing is scheduled.
void ResumeOriginalShipRouteTableStep(OriginalShip*) {}
