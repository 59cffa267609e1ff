// Spies registered in place of the calls a ship contact makes (the boat
// transfer, the sounds and the side impact): each call is noted in order.
// The partners' panels and boarding are the real ones; the test reads them
// back.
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
// Empties the notes and stands the spies in.
void ResetSpies();
// Puts the game's own calls back.
void ForgetSpies();
