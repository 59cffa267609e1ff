// First versions of the services the clock and the town cycle call in world
// steps not built yet: each changes nothing.
#include "world/world_tick_links.h"



// No town fleets yet.
OriginalShip* SpawnOriginalTownShipTypeFleet(uint32_t, uint8_t) { return nullptr; }

// No standing moves yet.
void UpdateOriginalShipPortRelationStatus(OriginalShip*) {}
