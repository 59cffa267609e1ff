#include "screens/sea/sailing_handler_links.h"

#include <algorithm>


namespace {


uint8_t AddSaturated(uint8_t value, int32_t delta) {
  return static_cast<uint8_t>(std::clamp<int32_t>(value + delta, 0, 255));
}

}  // namespace

// The stance bytes as the assessment will change them.
void AdjustOriginalShipStateBytePair(OriginalShip* ship, int32_t first, int32_t second) {
  if (ship == nullptr) return;
  ship->encounterStats[7] = AddSaturated(ship->encounterStats[7], first);
  ship->encounterStats[8] = AddSaturated(ship->encounterStats[8], second);
}
