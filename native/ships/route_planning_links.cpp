#include "ships/route_planning_links.h"

void UpdateOriginalFleetShipCrewMarkers(OriginalShip*) {}
