#include "ships/fleet_hold.h"

#include "runtime/math_entries.h"
#include "ships/image_vars.h"
#include "ships/ship.h"
#include "ships/ship_type_tables.h"

int64_t OriginalShipHoldRoom(const OriginalShip* ship) {
  if (ship->shipType >= kShipTypeCount) return 0;
  int64_t capacity = OriginalFtolFromX87(static_cast<double>(g_shipClassCapacity[ship->shipType]) * kCargoUnitsPerTon);
  return capacity - static_cast<int64_t>(ship->loadTotal);
}
