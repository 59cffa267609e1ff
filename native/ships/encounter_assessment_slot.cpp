#include "entity/entity.h"
#include "ships/encounter_assessment.h"
#include "ships/ship.h"
#include "world/economy_tables.h"
#include "world/image_vars.h"

namespace {

constexpr uint32_t kLastSlotTown = 80;

}  // namespace

OriginalShipArrivalSlot* ReserveOriginalShipTownSlot(OriginalShip* ship, uint32_t town) {
  if (ship == nullptr) return nullptr;
  uint32_t count = 0;
  OriginalShipArrivalSlot* slots =
      (ship->header.flags & kShipFleetLeader) != 0 && town <= kLastSlotTown ? FindOriginalTownArrivalSlots(town, &count)
                                                                            : nullptr;
  if (slots != nullptr) {
    for (uint32_t i = 0; i < count; ++i)
      if (slots[i].occupied == 0) {
        slots[i].occupied += 1;
        ship->arrivalSlot = static_cast<int16_t>(i);
        return &slots[i];
      }
    g_shipArrivalSlots[town].refusals += 1;
  }
  ship->arrivalSlot = -1;
  return nullptr;
}
