// Spies in place of the services a ship contact calls (the whole of
// ships/ship_contact_links.cpp, the boat transfer and the sounds, and the
// side impact): each call is noted in order. The partners' panels and
// boarding are the real ones; the test reads them back.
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
  std::vector<std::string> calls;  // "transfer", "boat", "sound 44"
  std::vector<OriginalShip*> callShips;
};
ContactSpies& Spies();
void ResetSpies();
