// Walks of the player's fleet: the ring of ships from the flagship, as many
// as the flagship's member count.
#pragma once

#include <cstdint>

#include "ships/ship.h"

inline OriginalShip* NextFleetShip(OriginalShip* ship) { return static_cast<OriginalShip*>(ship->fleetNext); }

// Calls visit for each ship of the fleet the ship leads, as many as its
// member count; nothing for null.
template <typename Visit>
void ForEachFleetShipFrom(OriginalShip* ship, Visit visit) {
  if (ship == nullptr) return;
  uint32_t count = OriginalFleetMemberCount(ship);
  for (uint32_t i = 0; i < count && ship != nullptr; ++i, ship = NextFleetShip(ship)) visit(ship);
}

// Calls visit for each ship of the player's fleet; nothing without a flagship.
template <typename Visit>
void ForEachPlayerFleetShip(Visit visit) {
  ForEachFleetShipFrom(OriginalPrimaryShip(), visit);
}

// Queues the want movie at the back unless its crisis bit is set, and sets it.
void RequestWantMovieOnce(uint16_t bit, const char* path);
