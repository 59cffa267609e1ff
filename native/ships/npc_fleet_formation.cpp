// A new fleet's line-up at its town, and the marker node the route actions
// head for.
#include "entity/entity.h"
#include "ships/npc_fleets.h"
#include "ships/ship.h"
#include "world/economy_tables.h"
#include "world/town_records.h"

namespace {

constexpr int32_t kFormationStep = 2048;
constexpr uint8_t kNoDirection = 0xff;

struct Step {
  int32_t dx, dy;
};

// By the slot's direction 0-7: where the leader moves, and the direction
// the members line up in from there.
constexpr Step kLeaderShift[8] = {{1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}, {0, -1}, {1, -1}};
// Kept: directions 1 and 3 both line up toward -x, -y.
constexpr Step kMemberLine[8] = {{1, 0}, {-1, -1}, {0, -1}, {-1, -1}, {-1, 0}, {-1, 1}, {0, 1}, {1, 1}};

// Mended: a leader without a reserved slot (-1, or past the town's slots)
// lines up as at a town without slots instead of reading slot -1.
uint8_t SlotDirection(const OriginalShip* leader, int* hasSlots) {
  uint32_t count = 0;
  const OriginalShipArrivalSlot* slots = FindOriginalTownArrivalSlots(leader->spawnTown, &count);
  *hasSlots = slots != nullptr && leader->arrivalSlot >= 0 && static_cast<uint32_t>(leader->arrivalSlot) < count;
  return *hasSlots ? slots[leader->arrivalSlot].direction : kNoDirection;
}

void Place(OriginalShip* ship, int32_t x, int32_t y) {
  ship->header.x = static_cast<uint32_t>(x);
  ship->header.y = static_cast<uint32_t>(y);
}

}  // namespace

void PositionOriginalFleetFormationSlots(OriginalShip* leader) {
  OriginalShip* head = leader == nullptr ? nullptr : OriginalFleetLeaderOf(leader);
  if (head == nullptr) return;
  uint32_t n = OriginalFleetMemberCount(head);
  if (n < 2) return;
  int32_t x = EntityX(&leader->header), y = EntityY(&leader->header);
  int hasSlots = 0;
  uint8_t d = SlotDirection(leader, &hasSlots);
  if (leader->spawnTown < kCaribbeanTownCount) {
    if (hasSlots && d < 8) {
      x += static_cast<int32_t>(n) * kFormationStep * kLeaderShift[d].dx;
      y += static_cast<int32_t>(n) * kFormationStep * kLeaderShift[d].dy;
    }
    Place(leader, x, y);
  }
  // Kept: the leader is the n-th ship walked and ends n steps beyond its
  // own moved position.
  auto* ship = static_cast<OriginalShip*>(leader->fleetNext);
  for (uint32_t k = 1; k <= n && ship != nullptr; ++k, ship = static_cast<OriginalShip*>(ship->fleetNext)) {
    int32_t s = static_cast<int32_t>(k) * kFormationStep;
    if (!hasSlots)
      Place(ship, x + s, y);
    else if (d < 8)
      Place(ship, x + s * kMemberLine[d].dx, y + s * kMemberLine[d].dy);
  }
}

int32_t QueryOriginalTopPriorityWorldNode() {
  const OriginalEntityClassSlot& markers = g_entityClassSlots[kNodeMarkerClass];
  auto* marker = static_cast<OriginalClass11Entity*>(markers.head);
  uint8_t best = 1;
  int32_t node = -1;
  for (uint32_t i = 0; i < markers.count && marker != nullptr;
       ++i, marker = static_cast<OriginalClass11Entity*>(marker->header.classNext))
    if (marker->daysLeft > best) best = marker->daysLeft, node = marker->worldNode;
  return node;
}
