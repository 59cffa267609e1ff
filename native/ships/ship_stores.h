// A ship's stores and their load: crews, cannons, small arms, shot, cargo
// and gold. Sailors work the masts, gunners and cannons stand on the side
// groups; every store weighs its unit cost from the tuning block, read at
// the time of the call. Rowing boats keep the ship-wide counts only.
// Removals never go below 0 and return the new count; additions never
// refuse (the hold is the caller's rule).
#pragma once

#include <cstdint>

#include "runtime/records.h"

// Crews and cannons, spread over the usable masts and sides.
uint32_t AddOriginalShipQuantity498(OriginalShip* ship, uint32_t count);
uint32_t ApplyOriginalShipField498Loss(OriginalShip* ship, uint32_t count);
uint32_t AddOriginalShipQuantity49c(OriginalShip* ship, uint32_t count);
uint32_t ApplyOriginalShipField49cLoss(OriginalShip* ship, uint32_t count);
uint32_t AddOriginalShipQuantity4dc(OriginalShip* ship, uint32_t count);
uint32_t RemoveOriginalShipQuantity4dc(OriginalShip* ship, uint32_t count);
// Marines, ship-wide.
uint32_t AddOriginalShipQuantity4a0(OriginalShip* ship, uint32_t count);
uint32_t ApplyOriginalShipField4a0Loss(OriginalShip* ship, uint32_t count);
// Small arms of kinds A, B and C (the additions are in ship_arms.h).
uint32_t ConsumeOriginalCargoUnitsTypeA(OriginalShip* ship, uint32_t count);
uint32_t ConsumeOriginalCargoUnitsTypeB(OriginalShip* ship, uint32_t count);
uint32_t ConsumeOriginalCargoUnitsTypeC(OriginalShip* ship, uint32_t count);
// Shot, one load unit each.
void AddOriginalCargoUnitsToTotals(OriginalShip* ship, uint32_t units);
uint32_t ConsumeOriginalShipAmmunition(OriginalShip* ship, uint32_t units);
// Cargo in tons; the new amount. Jewels take no hold space.
double AdjustOriginalShipAttributeValue(OriginalShip* ship, uint8_t commodity, float tons);
float ConsumeOriginalShipCargoSlotAmount(OriginalShip* ship, uint8_t commodity, float tons);

// personCount from the crews, officers and prisoners, and crewTier from
// the sailors against the type's thresholds.
void CalculateOriginalShipConditionTier(OriginalShip* ship);
// loadTotal from every store, the roster included.
void CalculateOriginalUnitValuationTotal(OriginalShip* ship);
// After an assembler set a ship's fields directly: persons and tier, the
// visual state, motion geometry, distance flags and terrain, and the cargo
// (not yet counted) added to the load.
void RefreshOriginalShipPresentationState(OriginalShip* ship);
// Remove the whole count and add it again, spreading it anew over the
// groups usable now (after repairs, or counts set directly).
uint32_t RefreshOriginalShipQuantity498(OriginalShip* ship);
uint32_t RefreshOriginalShipQuantity49c(OriginalShip* ship);
uint32_t RefreshOriginalShipQuantity4dc(OriginalShip* ship);
// captainRating: the player's fame with wealth and time brackets, or the
// captain's two last skills (plus 5 on a tiered ship); no captain keeps it.
void RefreshOriginalShipField47c(OriginalShip* ship);
