// The ship-wide stores: marine losses, small arms, shot and cargo.
#include "runtime/math_entries.h"
#include "ships/ship.h"
#include "ships/ship_stores.h"
#include "world/image_vars.h"

namespace {

// Takes up to n from a count; the load (and for marines the persons)
// follows what was taken.
uint32_t TakeStore(OriginalShip* ship, uint32_t* field, uint32_t n, int32_t unitCost, bool persons) {
  uint32_t taken = n < *field ? n : *field;
  *field -= taken;
  if (persons) ship->personCount -= taken;
  ship->loadTotal -= taken * static_cast<uint32_t>(unitCost);
  return *field;
}

// Tons to load units, cut toward zero.
uint32_t TonsToLoad(float tons) {
  return static_cast<uint32_t>(OriginalFtolFromX87(static_cast<double>(tons) * kCargoUnitsPerTon));
}

}  // namespace

uint32_t ApplyOriginalShipField4a0Loss(OriginalShip* ship, uint32_t count) {
  return TakeStore(ship, &ship->marineCount, count, og_alias_g_crewUnitCostScalar, true);
}
uint32_t ConsumeOriginalCargoUnitsTypeA(OriginalShip* ship, uint32_t count) {
  return TakeStore(ship, &ship->smallArmsA, count, og_alias_g_marineGearUnitCost, false);
}
uint32_t ConsumeOriginalCargoUnitsTypeB(OriginalShip* ship, uint32_t count) {
  return TakeStore(ship, &ship->smallArmsB, count, og_alias_g_cargoField48cUnitCost, false);
}
uint32_t ConsumeOriginalCargoUnitsTypeC(OriginalShip* ship, uint32_t count) {
  return TakeStore(ship, &ship->smallArmsC, count, og_alias_g_cargoField490UnitCost, false);
}

void AddOriginalCargoUnitsToTotals(OriginalShip* ship, uint32_t units) {
  ship->shotUnits += units;
  ship->loadTotal += units;
}

uint32_t ConsumeOriginalShipAmmunition(OriginalShip* ship, uint32_t units) {
  return TakeStore(ship, &ship->shotUnits, units, 1, false);
}

double AdjustOriginalShipAttributeValue(OriginalShip* ship, uint8_t commodity, float tons) {
  if (commodity >= kCommodityCount) return 0.0;
  float amount = ship->cargoAmounts[commodity] + tons;
  ship->cargoAmounts[commodity] = amount;
  if (commodity != kCommodityJewels) ship->loadTotal += TonsToLoad(tons);
  return amount;
}

float ConsumeOriginalShipCargoSlotAmount(OriginalShip* ship, uint8_t commodity, float tons) {
  if (commodity >= kCommodityCount) return 0.0f;
  float amount = ship->cargoAmounts[commodity];
  float taken = tons < amount ? tons : amount;
  ship->cargoAmounts[commodity] = tons < amount ? amount - tons : 0.0f;
  if (commodity != kCommodityJewels) ship->loadTotal -= TonsToLoad(taken);
  return ship->cargoAmounts[commodity];
}
