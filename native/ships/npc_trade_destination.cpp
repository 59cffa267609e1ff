// Where a trader leaving home goes: the nearest town at peace with it that
// lacks its main cargo.
#include "entity/point_distance.h"
#include "ships/npc_trade.h"
#include "world/economy_tables.h"
#include "world/image_vars.h"
#include "world/town_records.h"
#include "world/town_routes.h"

namespace {

constexpr uint32_t kFarthest = 245760000;

// Nations hostile to each other: neither Local, different, and a relation
// below 3. Codes outside the table count as hostile unless they are equal.
int Hostile(uint8_t nation, uint8_t allegiance) {
  if (nation == kNationLocal || allegiance == kNationLocal || nation == allegiance) return 0;
  if (nation >= kNationCount || allegiance >= kNationCount) return 1;
  return g_diplomacyRelations[nation * kNationCount + allegiance] < kRelationLocalDefault;
}

}  // namespace

uint32_t SelectOriginalShipRouteDestination(OriginalShip* ship) {
  if (ship == nullptr) return kNoRouteDestination;
  ResetOriginalShipCommodityRankOrder(ship);
  uint8_t main = OriginalShipCargoRankOrder(ship)[0];
  uint32_t best = kFarthest, choice = kNoRouteDestination;
  for (uint32_t town = 0; town < kTownCount; ++town) {
    const OriginalTownRecord& record = g_townRecords[town];
    if (record.population == 0 || town == ship->homeTown || town == ship->destinationTown || town == ship->spawnTown)
      continue;
    if (Hostile(record.nation, ship->header.allegiance) || !QueryOriginalTownCommodityDeficit(town, main)) continue;
    uint32_t distance = ApproximatePointDistance(static_cast<int32_t>(ship->header.x),
                                                 static_cast<int32_t>(ship->header.y), record.worldX, record.worldY);
    if (distance < best) best = distance, choice = town;
  }
  return choice;
}
