#include "ships/ship_spawn.h"

#include "runtime/random.h"
#include "ships/ship_setup.h"
#include "world/image_vars.h"
#include "world/town_records.h"

namespace {

constexpr int32_t kSpawnGridStep = 1024;
constexpr uint32_t kSpawnGridCells = 8;

void PlaceAt(OriginalShip* ship, int32_t x, int32_t y) {
  ship->header.x = static_cast<uint32_t>(x);
  ship->header.y = static_cast<uint32_t>(y);
}

// Mended: without loaded nodes, or with a node past their count, the ship
// takes the town's own position (no town: it stays where it is).
void PlaceAtNode(OriginalShip* ship, uint32_t node, uint32_t town, int32_t dx, int32_t dy) {
  if (const OriginalNavigationNode* at = OriginalWorldNode(node)) {
    PlaceAt(ship, static_cast<int32_t>(at->x) + dx, static_cast<int32_t>(at->y) + dy);
  } else if (const OriginalTownRecord* record = FindOriginalTownRecord(town)) {
    PlaceAt(ship, record->worldX + dx, record->worldY + dy);
  }
}

}  // namespace

void SetOriginalShipSpawnPosition(OriginalShip* ship, uint32_t town) {
  if (ship == nullptr) return;
  if (const OriginalShipArrivalSlot* slot = ReserveOriginalShipTownSlot(ship, town)) {
    PlaceAtNode(ship, static_cast<uint32_t>(slot->node), town, 0, 0);
    ship->header.heading = slot->heading;
    return;
  }
  if (town < kCaribbeanTownCount) {
    // A free square of the 8 x 8 grid beside the town's node; x is drawn first.
    int32_t dx = static_cast<int32_t>(static_cast<uint32_t>(OriginalRand()) % kSpawnGridCells) * kSpawnGridStep;
    int32_t dy = static_cast<int32_t>(static_cast<uint32_t>(OriginalRand()) % kSpawnGridCells) * kSpawnGridStep;
    PlaceAtNode(ship, g_townRecords[town].worldNode, town, dx, dy);
    return;
  }
  PlaceAtNode(ship, 0, town, 0, 0);
}
