#include "runtime/file_streams.h"
#include "ships/fleet_supplies.h"
#include "world/fleet_walk.h"
#include "world/image_vars.h"

namespace {

constexpr uint32_t kRationCount = 4;
constexpr uint8_t kMoraleTop = 100;

}  // namespace

void UpdateOriginalFleetMoraleFromSupplies(uint32_t count, int32_t lower) {
  uint64_t crew = 0;
  ForEachPlayerFleetShip(
      [&](OriginalShip* ship) { crew += uint64_t{ship->marineCount} + ship->gunnerCount + ship->sailorCount; });
  if (crew == 0) return;
  auto change = static_cast<uint8_t>(static_cast<int64_t>(count * 100.0 / static_cast<double>(crew)));
  uint8_t& level = og_alias_g_fleetMoraleLevel;
  if (lower != 0) {
    // Kept: a fall below 0 wraps above 100 and reads 0.
    auto after = static_cast<uint8_t>(level - change);
    level = after > kMoraleTop ? 0 : after;
  } else {
    // Kept: the sum wraps at 256 before the cap.
    auto after = static_cast<uint8_t>(level + change);
    level = after > kMoraleTop ? kMoraleTop : after;
  }
}
