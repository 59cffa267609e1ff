// Services of other world steps that the clock and the town cycle call:
// nation relations, the NPC ship rolls and fleets, the relation status of
// town-stationed ships and the flagship's gold. Until each is built here
// its first version (world_tick_links.cpp) changes nothing.
#pragma once

#include <cstdint>

#include "runtime/records.h"

// The wind, the fleet's supplies, the waiting day in port and the damage
// files have their own modules.
#include "world/fleet_supplies.h"
#include "world/port_wait.h"
#include "world/town_damage.h"
#include "world/wind.h"

// The nations' relations of a year from the relations file; 1, or 0 when
// the file is missing.
int InitializeOriginalEconomyRelationTable(const char* path, int32_t year);

// The NPC ship rolls by roll class and ship type (or of a ship), and the
// shot load for a ship's cannons.
uint32_t RollOriginalExtendedUnitStatOutcome(uint8_t rollClass, uint8_t shipType);
uint32_t RollOriginalUnitAttributeTierPrimary(OriginalShip* ship);
uint32_t RollOriginalUnitStatCategoryOutcome(uint8_t rollClass, uint8_t shipType);
uint32_t RollOriginalUnitAttributeTierSecondary(OriginalShip* ship);
void UpdateOriginalUnitCargoCapacityRates(OriginalShip* ship);

// One row of the fleet generation schedule: a population band and the
// number of fleets of each type 0-4 a town reaching it sends out.
struct OriginalShipGenerationRow {
  uint16_t lowestPopulation;
  uint16_t highestPopulation;
  uint8_t fleetCounts[5];
};
inline constexpr uint32_t kShipGenerationRows = 14;
extern OriginalShipGenerationRow g_shipGenerationSchedule[kShipGenerationRows];
// A town's fleet of one type; the leader, or null.
OriginalShip* SpawnOriginalTownShipTypeFleet(uint32_t town, uint8_t fleetType);

// What a town-stationed fleet met at sea, carried into its town's standing.
void UpdateOriginalShipPortRelationStatus(OriginalShip* ship);
// Gold for the flagship (or the dock), truncated to whole pesos.
void DepositOriginalPlunderToFlagship(float amount);
