#include "runtime/math_entries.h"
#include "ships/ship.h"

namespace {

// Counts and the load wrap as the game's 32-bit words do.
uint32_t AddCrew(OriginalShip* ship, uint32_t* field, uint32_t count) {
  *field += count;
  ship->personCount += count;
  ship->loadTotal += count * kCrewUnitCost;
  return *field;
}

// Removes up to count, never below 0; the persons and the load follow.
uint32_t RemoveStore(OriginalShip* ship, uint32_t* field, uint32_t count, uint32_t unitCost, bool persons) {
  uint32_t taken = count < *field ? count : *field;
  *field -= taken;
  if (persons) ship->personCount -= taken;
  ship->loadTotal -= taken * unitCost;
  return *field;
}

}  // namespace

uint32_t AddOriginalShipQuantity4dc(OriginalShip* ship, uint32_t count) {
  ship->cannonCount += count;
  ship->loadTotal += count * kCannonUnitCost;
  return ship->cannonCount;
}

uint32_t AddOriginalShipQuantity498(OriginalShip* ship, uint32_t count) { return AddCrew(ship, &ship->sailorCount, count); }
uint32_t AddOriginalShipQuantity49c(OriginalShip* ship, uint32_t count) { return AddCrew(ship, &ship->gunnerCount, count); }
uint32_t AddOriginalShipQuantity4a0(OriginalShip* ship, uint32_t count) { return AddCrew(ship, &ship->marineCount, count); }

uint32_t RemoveOriginalShipQuantity4dc(OriginalShip* ship, uint32_t count) {
  return RemoveStore(ship, &ship->cannonCount, count, kCannonUnitCost, false);
}
uint32_t ApplyOriginalShipField498Loss(OriginalShip* ship, uint32_t count) {
  return RemoveStore(ship, &ship->sailorCount, count, kCrewUnitCost, true);
}
uint32_t ApplyOriginalShipField49cLoss(OriginalShip* ship, uint32_t count) {
  return RemoveStore(ship, &ship->gunnerCount, count, kCrewUnitCost, true);
}
uint32_t ApplyOriginalShipField4a0Loss(OriginalShip* ship, uint32_t count) {
  return RemoveStore(ship, &ship->marineCount, count, kCrewUnitCost, true);
}

void AddOriginalCargoUnitsToTotals(OriginalShip* ship, uint32_t units) {
  ship->shotUnits += units;
  ship->loadTotal += units;
}

// Cargo is held as f32 tons; Jewels take no hold space.
double AdjustOriginalShipAttributeValue(OriginalShip* ship, uint8_t commodity, float tons) {
  if (commodity >= kCommodityCount) return 0.0;
  float amount = ship->cargoAmounts[commodity] + tons;
  ship->cargoAmounts[commodity] = amount;
  if (commodity != kCommodityJewels)
    ship->loadTotal += static_cast<uint32_t>(OriginalFtolFromX87(static_cast<double>(tons) * kCargoUnitsPerTon));
  return amount;
}

// The bookkeeping half of the refresh after a ship was assembled: persons
// recounted and the cargo, set directly by the assembler, added to the
// load (which is not reset: the cargo is not counted yet). The visual
// state, motion geometry, distance flags and terrain come with the ships'
// visuals.
void RefreshOriginalShipPresentationState(OriginalShip* ship) {
  ship->personCount =
      ship->sailorCount + ship->gunnerCount + ship->marineCount + ship->officerCount + ship->prisonerCount;
  for (uint32_t commodity = 0; commodity < kCommodityCount; ++commodity) {
    float amount = ship->cargoAmounts[commodity];
    if (commodity == kCommodityJewels || !(amount > 0.0f)) continue;
    double load = static_cast<double>(amount) * kCargoUnitsPerTon + static_cast<int32_t>(ship->loadTotal);
    ship->loadTotal = static_cast<uint32_t>(OriginalFtolFromX87(load));
  }
}
