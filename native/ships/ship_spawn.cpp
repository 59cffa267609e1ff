#include "ships/ship_spawn.h"

#include "world/town_records.h"

void SetOriginalShipSpawnPosition(OriginalShip* ship, uint32_t town) {
  const OriginalTownRecord* record = FindOriginalTownRecord(town);
  if (ship == nullptr || record == nullptr) return;
  ship->header.x = static_cast<uint32_t>(record->worldX);
  ship->header.y = static_cast<uint32_t>(record->worldY);
}
