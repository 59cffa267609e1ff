#include "ships/ship_arms.h"

#include "ships/ship.h"
#include "world/image_vars.h"

namespace {

uint32_t AddArms(OriginalShip* ship, uint32_t* field, uint32_t count, int32_t unitCost) {
  *field += count;
  ship->loadTotal += count * static_cast<uint32_t>(unitCost);
  return *field;
}

}  // namespace

uint32_t AddOriginalShipCount488(OriginalShip* ship, uint32_t count) {
  return AddArms(ship, &ship->smallArmsA, count, og_alias_g_marineGearUnitCost);
}
uint32_t AddOriginalShipCount48c(OriginalShip* ship, uint32_t count) {
  return AddArms(ship, &ship->smallArmsB, count, og_alias_g_cargoField48cUnitCost);
}
uint32_t AddOriginalShipCount490(OriginalShip* ship, uint32_t count) {
  return AddArms(ship, &ship->smallArmsC, count, og_alias_g_cargoField490UnitCost);
}
