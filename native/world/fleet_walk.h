// The player's flagship and walks of a fleet: the ring of ships from its
// leader, as many as the leader's member count. The ships' own fleet
// operations (attach, detach, promote) are the ships' (ships/ship.h).
#pragma once

#include <cstdint>

#include "runtime/records.h"

uint32_t OriginalFleetMemberCount(const OriginalShip* leader);
// The ship itself when it leads or belongs to no fleet, else its leader.
OriginalShip* OriginalFleetLeaderOf(OriginalShip* ship);
// The number of ships in the ship's fleet (0 for a follower without leader).
uint32_t OriginalFleetSizeOf(OriginalShip* ship);
// The player's flagship, the 32-bit link g_primaryShip of the player record.
OriginalShip* OriginalPrimaryShip();
void SetOriginalPrimaryShip(OriginalShip* ship);
// The distance of a point from the flagship; 0 without a flagship.
int QueryOriginalFlagshipDistance(int32_t x, int32_t y, uint32_t* distance);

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
