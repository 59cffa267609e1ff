// The NPC ships: the rolls that dress a ship from the NPC ship tables by its
// kind (shipRollClass: 0 cargo ship, 1 merchant, 2 warship, 4 guard ship,
// 5 arriving ship; 3 and above 5 have no tables) and type, and the four
// assemblies of a ship for a town. Every roll draws from the game's random
// generator in a fixed order.
#pragma once

#include <cstdint>

#include "runtime/records.h"

inline constexpr uint8_t kRollCargo = 0;
inline constexpr uint8_t kRollMerchant = 1;
inline constexpr uint8_t kRollWarship = 2;
inline constexpr uint8_t kRollGuard = 4;
inline constexpr uint8_t kRollArriving = 5;
inline constexpr uint8_t kNoShipType = 255;

// A ship type 0-5 from the kind's type mix, or 255.
uint8_t RollOriginalWeightedShipClass(uint32_t kind);
// Cannons of a ship of the kind and type.
uint32_t RollOriginalExtendedUnitStatOutcome(uint8_t kind, uint8_t type);
// Gunners per cannon.
uint32_t RollOriginalUnitStatCategoryOutcome(uint8_t kind, uint8_t type);
// Sailors, marines and officers of the ship (0, 0 and 1 for no ship).
uint32_t RollOriginalUnitAttributeTierPrimary(OriginalShip* ship);
uint32_t RollOriginalUnitAttributeTierSecondary(OriginalShip* ship);
uint8_t RollOriginalShipOutcomeTier(OriginalShip* ship);
// One officer skill value.
uint8_t SelectOriginalRandomCrewMarkerVariant(OriginalShip* ship);
// Cargo capacity in load units.
int32_t QueryOriginalShipClassTierCapacity(uint32_t kind, uint32_t type);
// Loads shot for the ship's cannons, as much as fits.
void UpdateOriginalUnitCargoCapacityRates(OriginalShip* ship);

// The ship for the town (0-84), or null: a cargo ship, a merchant, a
// warship, or a guard ship at the town's navigation node.
OriginalShip* AssembleOriginalBudgetedShip(uint32_t town);
OriginalShip* SpawnOriginalCappedTownShip(uint32_t town);
OriginalShip* SpawnOriginalBudgetedTownShip(uint32_t town);
OriginalShip* SpawnOriginalShipAtTownNode(uint32_t town);

// The marks every NPC ship of a town shares: sailing and battle views, the
// flags, in port, the NPC update callback, the kind and role, the town as
// home, spawn and destination.
void MarkOriginalNpcShip(OriginalShip* ship, uint8_t kind, uint8_t role, uint32_t town, uint32_t flags);
// Builds one officer of the nation and puts it aboard; 0 when no unit was made.
int32_t AddOriginalNpcShipOfficer(OriginalShip* ship, uint8_t nation);
// Re-rolls gold, crews, stores and officers of every ship of the ship's
// fleet, each within its hold, starting with the ship itself.
void UpdateOriginalFleetShipCrewMarkers(OriginalShip* ship);
