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
  uint64_t raised = byte + uint64_t{steps} * og_alias_g_shipReputationRate;
  byte = static_cast<uint8_t>(std::min<uint64_t>(raised, 255));
}

// Kept: the floor is one rate step, so a ship never drops to 0 this way.
void DecreaseOriginalShipReputationByte(OriginalShip* ship, uint32_t steps, int second) {
  if (ship == nullptr) return;
  uint8_t& byte = ReputationByte(ship, second);
  int64_t rate = og_alias_g_shipReputationRate;
  int64_t lowered = int64_t{byte} - int64_t{steps} * rate;
  byte = static_cast<uint8_t>(std::max<int64_t>(lowered, rate));
}
