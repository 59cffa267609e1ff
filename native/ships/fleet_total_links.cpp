#include "ships/fleet_total_links.h"

#include "world/fleet_walk.h"

namespace {

// One crew word summed over the fleet in 32-bit words, as the game keeps them.
uint32_t SumFleet(OriginalShip* flagship, uint32_t OriginalShip::*field) {
  uint32_t total = 0;
  ForEachFleetShipFrom(flagship, [&](OriginalShip* ship) { total += ship->*field; });
  return total;
}

}  // namespace

// First version: the sailors of the fleet ring.
uint32_t QueryOriginalFleetQuantity498Total(OriginalShip* flagship) {
  return SumFleet(flagship, &OriginalShip::sailorCount);
}
// First version: the gunners of the fleet ring.
uint32_t QueryOriginalFleetQuantity49cTotal(OriginalShip* flagship) {
  return SumFleet(flagship, &OriginalShip::gunnerCount);
}
// First version: the marines of the fleet ring.
uint32_t QueryOriginalFleetQuantity4a0Total(OriginalShip* flagship) {
  return SumFleet(flagship, &OriginalShip::marineCount);
}
