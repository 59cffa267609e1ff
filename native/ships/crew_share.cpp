#include "ships/crew_share.h"

#include "ships/fleet.h"
#include "ships/image_vars.h"
#include "world/fleet_gold.h"
#include "world/image_vars.h"

namespace {

constexpr uint32_t kValuedShipTypes = 6;

// The class base value of the tuning block; the rowing boat has its own.
uint32_t ShipValue(const OriginalShip* ship) {
  if (ship->shipType < kValuedShipTypes) return og_alias_g_shipClassBaseValues[ship->shipType];
  return og_alias_g_shipClassBaseValue6;
}

}  // namespace

uint32_t ComputeOriginalFrontPortCrewRatio() {
  OriginalShip* flagship = OriginalPrimaryShip();
  g_plunderShareValue = 0;
  if (flagship == nullptr) return 0;
  uint64_t shares = kCaptainShares;
  const OriginalShip* last = flagship;
  ForEachOriginalFleetShip(flagship, OriginalFleetMemberCount(flagship), [&](OriginalShip* ship) {
    shares += uint64_t{kOfficerShares} * ship->officerCount + ship->sailorCount + ship->gunnerCount + ship->marineCount;
    last = ship;
  });
  uint64_t worth = uint64_t{SumOriginalFleetField53c()} + ShipValue(last);
  g_plunderShareValue = static_cast<uint32_t>(worth / shares);
  return g_plunderShareValue;
}
