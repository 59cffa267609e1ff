// Carried boats restored from arbitrary saved bytes, 96 a boat: every
// restored name ends inside its field and the chain, count and load agree.
#include <cstdint>
#include <cstring>
#include <vector>

#include "entity/entity.h"
#include "runtime/arena.h"
#include "seed.h"
#include "ships/ship.h"
#include "world/image_vars.h"
#include "world/tuning_block.h"

namespace {

constexpr size_t kMostBoats = 64;

}  // namespace

extern "C" void SmWriteFuzzSeeds(const char* directory) {
  static bool ready = (InitializeOriginalGameplayTuningDefaults(), true);
  (void)ready;
  OriginalShip* ship = CreateOriginalShip(0, 1);
  if (ship == nullptr) return;
  for (int i = 0; i < 3; ++i) CreateOriginalShipLinkedRecord(ship);
  static_cast<OriginalShipLinkedRecord*>(ship->boatChain)->condition = 90;
  std::vector<uint8_t> bytes;
  for (auto* boat = static_cast<OriginalShipLinkedRecord*>(ship->boatChain); boat != nullptr; boat = boat->next) {
    uint8_t saved[kOriginalBoatSavedSize];
    WriteOriginalShipBoatSavedForm(boat, saved);
    bytes.insert(bytes.end(), saved, saved + sizeof saved);
  }
  SmWriteSeed(directory, 0, "boats", bytes.data(), bytes.size());
  SmWriteSeed(directory, 1, "boats", bytes.data(), kOriginalBoatSavedSize);
  ReleaseAllOriginalEntities();
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static bool ready = (InitializeOriginalGameplayTuningDefaults(), true);
  (void)ready;
  OriginalShip* ship = CreateOriginalShip(0, 1);
  if (ship == nullptr) return 0;
  size_t boats = size / kOriginalBoatSavedSize;
  if (boats > kMostBoats) boats = kMostBoats;
  for (size_t i = 0; i < boats; ++i) {
    OriginalShipLinkedRecord* boat = RestoreOriginalShipBoatFromSavedForm(ship, data + i * kOriginalBoatSavedSize);
    if (boat == nullptr) break;
    if (std::memchr(boat->name, 0, sizeof boat->name) == nullptr) __builtin_trap();
    if (boat->condition != data[i * kOriginalBoatSavedSize + 80]) __builtin_trap();
  }
  if (ship->loadTotal != ship->boatCount * static_cast<uint32_t>(og_alias_g_rowboatUnitCost)) __builtin_trap();
  uint32_t chained = 0;
  for (auto* at = static_cast<OriginalShipLinkedRecord*>(ship->boatChain); at != nullptr; at = at->next) ++chained;
  if (chained != ship->boatCount) __builtin_trap();
  ReleaseAllOriginalEntities();
  return 0;
}
