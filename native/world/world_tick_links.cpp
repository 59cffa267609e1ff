// First versions of the services the clock and the town cycle call in world
// steps not built yet: each changes nothing.
#include "world/world_tick_links.h"

// The relations stay as they are.
int InitializeOriginalEconomyRelationTable(const char*, int32_t) { return 1; }

// No NPC ship tables yet: every roll answers none.
uint32_t RollOriginalExtendedUnitStatOutcome(uint8_t, uint8_t) { return 0; }
uint32_t RollOriginalUnitAttributeTierPrimary(OriginalShip*) { return 0; }
uint32_t RollOriginalUnitStatCategoryOutcome(uint8_t, uint8_t) { return 0; }
uint32_t RollOriginalUnitAttributeTierSecondary(OriginalShip*) { return 0; }
// No shot is loaded yet.
void UpdateOriginalUnitCargoCapacityRates(OriginalShip*) {}

// Empty until the ship generation table loads: no row fires.
OriginalShipGenerationRow g_shipGenerationSchedule[kShipGenerationRows] = {};
// No town fleets yet.
OriginalShip* SpawnOriginalTownShipTypeFleet(uint32_t, uint8_t) { return nullptr; }

// No standing moves yet.
void UpdateOriginalShipPortRelationStatus(OriginalShip*) {}
// No gold is paid yet.
void DepositOriginalPlunderToFlagship(float) {}
