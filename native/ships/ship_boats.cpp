// The carried boat records and their saved form.
#include "ships/ship_boats.h"

#include <cstring>

#include "runtime/arena.h"
#include "ships/ship.h"
#include "ships/ship_numerals.h"
#include "world/image_vars.h"

namespace {

// Where the saved bytes sit in the record and in the saved form.
constexpr size_t kRecordSavedFrom = 12, kRecordSavedBytes = 85, kSavedRecordAt = 8;
constexpr size_t kRecordNumberAt = 97, kSavedNumberAt = 93, kRecordTailAt = 98, kSavedTailAt = 94;
constexpr size_t kSavedConditionAt = kSavedRecordAt + 72;  // record byte 84

}  // namespace

OriginalShipLinkedRecord* CreateOriginalShipLinkedRecord(OriginalShip* ship) {
  auto* boat = static_cast<OriginalShipLinkedRecord*>(OriginalAllocate(sizeof(OriginalShipLinkedRecord)));
  if (boat == nullptr) return nullptr;
  std::memset(boat, 0, sizeof *boat);
  boat->next = static_cast<OriginalShipLinkedRecord*>(ship->boatChain);
  ship->boatChain = boat;
  boat->number = static_cast<uint8_t>(ship->nextBoatNumber++);
  ship->boatCount += 1;
  NameOriginalShipBoat(boat);
  ship->loadTotal += static_cast<uint32_t>(og_alias_g_rowboatUnitCost);
  return boat;
}

OriginalShipLinkedRecord* UnlinkOriginalShipRecord(OriginalShip* ship, uint32_t index) {
  auto** link = reinterpret_cast<OriginalShipLinkedRecord**>(&ship->boatChain);
  if (*link == nullptr) return nullptr;
  // Mended: the walk stops at a null link as well as at the last counted
  // boat, so a short chain from a saved game is not walked past its end.
  if (index != 0 && ship->boatCount > 1)
    for (uint32_t i = 0; i < index && i + 1 < ship->boatCount && (*link)->next != nullptr; ++i)
      link = &(*link)->next;
  OriginalShipLinkedRecord* boat = *link;
  *link = boat->next;
  ship->boatCount -= 1;
  ship->loadTotal -= static_cast<uint32_t>(og_alias_g_rowboatUnitCost);
  boat->next = nullptr;
  return boat;
}

void WriteOriginalShipBoatSavedForm(const OriginalShipLinkedRecord* boat, uint8_t out[kOriginalBoatSavedSize]) {
  const auto* bytes = reinterpret_cast<const uint8_t*>(boat);
  std::memset(out, 0, 4);
  std::memcpy(out + 4, &boat->word, 4);
  std::memcpy(out + kSavedRecordAt, bytes + kRecordSavedFrom, kRecordSavedBytes);
  out[kSavedNumberAt] = bytes[kRecordNumberAt];
  std::memcpy(out + kSavedTailAt, bytes + kRecordTailAt, 2);
}

OriginalShipLinkedRecord* RestoreOriginalShipBoatFromSavedForm(OriginalShip* ship,
                                                              const uint8_t saved[kOriginalBoatSavedSize]) {
  OriginalShipLinkedRecord* boat = CreateOriginalShipLinkedRecord(ship);
  if (boat == nullptr) return nullptr;
  std::memcpy(boat->name, saved + kSavedRecordAt, sizeof boat->name);
  // The saved name comes from a file: it ends inside the field.
  boat->name[sizeof boat->name - 1] = '\0';
  boat->condition = saved[kSavedConditionAt];
  return boat;
}

void NameOriginalShipBoat(OriginalShipLinkedRecord* boat) {
  GenerateOriginalShipNameFromTables(boat->number + 1u, boat->name);
}
