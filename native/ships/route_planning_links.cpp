#include "ships/route_planning_links.h"

void SpawnOriginalClass13NearPrimaryShip() {}
