// Spies in place of the services a ship contact calls (the whole of
// ships/ship_contact_links.cpp and the side impact in this program): each call is noted in order.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "runtime/records.h"

struct SideImpact {
  OriginalShip* ship;
  uint32_t group, amount;
  bool markHit;
};

struct ContactSpies {
  std::vector<SideImpact> impacts;
  std::vector<std::string> calls;  // "panel 1", "board", "transfer", "sound 44"
  std::vector<OriginalShip*> callShips;
};
ContactSpies& Spies();
void ResetSpies();
