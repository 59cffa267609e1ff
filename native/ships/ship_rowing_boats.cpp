// Rowing boats lowered from a ship and taken back aboard: apart from the
// boat records, so that releasing a ship does not bring in the ship orders.
#include "entity/entity.h"
#include "ships/ship.h"
#include "ships/ship_actions.h"
#include "ships/ship_arms.h"
#include "ships/ship_boats.h"
#include "ships/ship_scene_services.h"
#include "ships/ship_setup.h"

namespace {

constexpr uint32_t kHoldOrderFlags = 0x8;
constexpr int32_t kHoldOrderKind = 22;
constexpr uint32_t kBoatViewMask = 4;
constexpr uint8_t kBoatSpeedBand = 100;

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
  NameOriginalShipBoat(record);
  MoveRosterAboard(ship, boat);
  MoveStoresAboard(ship, boat);
  ReleaseOriginalEntity(&boat->header);
  return record;
}
