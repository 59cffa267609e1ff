#include <algorithm>

#include "ships/ship.h"
#include "world/image_vars.h"

namespace {

uint8_t& ReputationByte(OriginalShip* ship, int second) {
  return second ? ship->sailSetting : ship->sailOverride;
}

}  // namespace

void IncreaseOriginalShipReputationByte(OriginalShip* ship, uint32_t steps, int second) {
  if (ship == nullptr) return;
  uint8_t& byte = ReputationByte(ship, second);
  uint32_t raised = byte + uint32_t{static_cast<uint8_t>(steps)} * og_alias_g_shipReputationRate;
  byte = static_cast<uint8_t>(std::min<uint32_t>(raised, 255));
}

// Only the low byte of the steps counts.
// Kept: the floor is one rate step, so a ship never drops to 0 this way.
void DecreaseOriginalShipReputationByte(OriginalShip* ship, uint32_t steps, int second) {
  if (ship == nullptr) return;
  uint8_t& byte = ReputationByte(ship, second);
  int32_t rate = og_alias_g_shipReputationRate;
  int32_t lowered = int32_t{byte} - int32_t{static_cast<uint8_t>(steps)} * rate;
  byte = static_cast<uint8_t>(std::max<int32_t>(lowered, rate));
}
