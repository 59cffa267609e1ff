#include "ships/ship_boats.h"

#include <cstring>

#include "entity/entity.h"
#include "runtime/arena.h"
#include "ships/route_action_links.h"
#include "ships/ship_arms.h"
#include "ships/ship.h"
#include "ships/ship_numerals.h"
#include "ships/ship_pending.h"
#include "ships/ship_setup.h"
#include "world/image_vars.h"

namespace {

constexpr uint32_t kHoldOrderFlags = 0x8;
constexpr int32_t kHoldOrderKind = 22;
constexpr uint32_t kBoatViewMask = 4;
constexpr uint8_t kBoatSpeedBand = 100;
// Where the saved bytes sit in the record and in the saved form.
constexpr size_t kRecordSavedFrom = 12, kRecordSavedBytes = 85, kSavedRecordAt = 8;
constexpr size_t kRecordNumberAt = 97, kSavedNumberAt = 93, kRecordTailAt = 98, kSavedTailAt = 94;
constexpr size_t kSavedConditionAt = kSavedRecordAt + 72;  // record byte 84

void NameBoat(OriginalShipLinkedRecord* boat) { GenerateOriginalShipNameFromTables(boat->number + 1u, boat->name); }

// Every unit of the rowing boat's roster goes aboard the ship.
void MoveRosterAboard(OriginalShip* ship, OriginalShip* boat) {
  while (boat->rosterHead != 0) {
    auto* unit = EntityFromLink<OriginalUnit>(boat->rosterHead);
    // A unit that names another ship would never leave this chain.
    if (unit->rosterShip != EntityLink(boat)) {
      boat->rosterHead = unit->rosterNext;
      continue;
    }
    AttachOriginalUnitToShipRoster(ship, unit);
  }
}

void MoveStoresAboard(OriginalShip* ship, const OriginalShip* boat) {
  AddOriginalShipQuantity498(ship, boat->sailorCount);
  AddOriginalShipQuantity4a0(ship, boat->marineCount);
  AddOriginalShipQuantity49c(ship, boat->gunnerCount);
  AddOriginalShipQuantity4dc(ship, boat->cannonCount);
  AddOriginalShipCount488(ship, boat->smallArmsA);
  AddOriginalShipCount48c(ship, boat->smallArmsB);
  AddOriginalShipCount490(ship, boat->smallArmsC);
  AddOriginalCargoUnitsToTotals(ship, boat->shotUnits);
  ship->boatValue += boat->boatValue;
  ship->boatValueF += boat->boatValueF;
}

}  // namespace

OriginalShipLinkedRecord* CreateOriginalShipLinkedRecord(OriginalShip* ship) {
  auto* boat = static_cast<OriginalShipLinkedRecord*>(OriginalAllocate(sizeof(OriginalShipLinkedRecord)));
  if (boat == nullptr) return nullptr;
  std::memset(boat, 0, sizeof *boat);
  boat->next = static_cast<OriginalShipLinkedRecord*>(ship->boatChain);
  ship->boatChain = boat;
  boat->number = static_cast<uint8_t>(ship->nextBoatNumber++);
  ship->boatCount += 1;
  NameBoat(boat);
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

OriginalShip* CreateOriginalRowingBoat(OriginalShip* ship) {
  OriginalShip* boat = CreateOriginalShip(kShipTypeRowingBoat, ship->header.allegiance);
  if (boat == nullptr) return nullptr;
  AttachOriginalShipToFleet(boat, ship);
  boat->header.updateCallback = reinterpret_cast<void*>(&UpdateOriginalShipVisualState);
  boat->header.drawCallback = reinterpret_cast<void*>(&RenderShipForActiveView);
  AddOriginalShipCallbackAction(boat, kHoldOrderFlags, 1, RunOriginalShipAction004c5840, kHoldOrderKind);
  boat->header.viewMask = kBoatViewMask;
  boat->header.flags |= kEntityFullRate;
  boat->header.heading = ship->header.heading;
  boat->speedBand = kBoatSpeedBand;
  boat->boatChain = ship;
  SelectOriginalShipVisualState(boat);
  return boat;
}

OriginalShipLinkedRecord* TransferOriginalShipStateAndRelease(OriginalShip* ship, OriginalShip* boat) {
  OriginalShipLinkedRecord* record = CreateOriginalShipLinkedRecord(ship);
  if (record == nullptr) return nullptr;
  record->condition = boat->sideGroups[0].condition;
  // Another ship's boat takes the next number; the one it was given is
  // left unused.
  if (boat->boatChain != ship) record->number = static_cast<uint8_t>(ship->nextBoatNumber++);
  NameBoat(record);
  MoveRosterAboard(ship, boat);
  MoveStoresAboard(ship, boat);
  ReleaseOriginalEntity(&boat->header);
  return record;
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
