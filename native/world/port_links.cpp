#include "world/port_links.h"

// No NPC fleets yet: a town spawns no reinforcements.
void RunOriginalTownScheduledReinforcements(uint32_t) {}
