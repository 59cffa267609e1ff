// The mission's fleets: the ships of the first fleet group of groups A and B.
#include "ships/mission_spawn.h"

#include <cstring>

#include "entity/entity.h"
#include "runtime/byte_reader.h"
#include "ships/route_actions.h"
#include "ships/route_planning.h"
#include "ships/ship.h"
#include "ships/ship_setup.h"
#include "ships/ship_spawn.h"
#include "world/mission_file.h"

namespace {

constexpr uint32_t kViewMapAndSailing = 6;
constexpr uint32_t kMissionShipFlag = 0x100;
constexpr uint8_t kRoleFleetA = 6, kRoleFleetB = 5;
constexpr uint32_t kShipNameBytes = 32;

int32_t Word(const uint8_t* bytes, uint32_t offset) {
  int32_t value;
  std::memcpy(&value, bytes + offset, 4);
  return value;
}

void Stock(OriginalShip* ship, const uint8_t* record, MissionFleet fleet) {
  AddOriginalShipQuantity4dc(ship, record[kMissionShipCannons]);
  AddOriginalShipQuantity498(ship, record[kMissionShipSailors]);
  AddOriginalShipQuantity49c(ship, record[kMissionShipGunners]);
  AddOriginalShipQuantity4a0(ship, record[kMissionShipMarines]);
  std::memcpy(ship->cargoAmounts, record + kMissionShipCargo, sizeof ship->cargoAmounts);
  ship->smallArmsA = record[kMissionShipMuskets];
  ship->smallArmsB = record[kMissionShipPistols];
  ship->smallArmsC = record[kMissionShipGrenades];
  int32_t value = Word(record, kMissionShipValue);
  if (fleet == kMissionFleetA)
    ship->smallArmsD = static_cast<uint32_t>(value);
  else
    ship->shotUnits = static_cast<uint32_t>(value) * static_cast<uint32_t>(kCargoUnitsPerTon);
  RefreshOriginalShipPresentationState(ship);
}

// A ship with the leader flag leads the group's fleet; later ships join it.
void JoinFleet(OriginalMissionRecord* mission, OriginalShip* ship, const uint8_t* record, MissionFleet fleet) {
  uint32_t* leader = fleet == kMissionFleetA ? &mission->trackedShipSlotA : &mission->trackedShipSlotB;
  if (record[kMissionShipFlags] & kMissionShipLeader) {
    *leader = EntityLink(ship);
    PromoteOriginalShipFleetLeader(ship);
  } else if (*leader != 0) {
    AttachOriginalShipToFleet(ship, EntityFromLink<OriginalShip>(*leader));
  }
}

// A named group is neither placed nor routed.
void PlaceAndRoute(OriginalShip* ship, const uint8_t* group) {
  if (group[kMissionGroupName] != '\0') return;
  if (Word(group, kMissionGroupNotPlacedA) == 0 && Word(group, kMissionGroupNotPlacedB) == 0) {
    ship->spawnTown = group[kMissionGroupSpawnTown];
    ship->destinationTown = group[kMissionGroupDestination];
    SetOriginalShipSpawnPosition(ship, group[kMissionGroupSpawnTown]);
  }
  int32_t x = Word(group, kMissionGroupTargetX), y = Word(group, kMissionGroupTargetY);
  if (x == 0 && y == 0)
    ScheduleOriginalShipTownRoute(ship, group[kMissionGroupDestination]);
  else
    ScheduleOriginalShipWorldRoute(ship, x, y);
}

void SpawnShip(OriginalMissionRecord* mission, const uint8_t* record, const uint8_t* group, MissionFleet fleet) {
  OriginalShip* ship = CreateOriginalShip(record[kMissionShipType], group[kMissionGroupAllegiance]);
  if (ship == nullptr) return;
  std::memset(ship->shipName, 0, sizeof ship->shipName);
  std::memcpy(ship->shipName, record, strnlen(reinterpret_cast<const char*>(record), kShipNameBytes - 1));
  ship->header.viewMask = kViewMapAndSailing;
  ship->header.flags |= kMissionShipFlag;
  SetOriginalFleetFlag400(ship);
  ship->header.updateCallback = reinterpret_cast<void*>(&UpdateOriginalShipVisualState);
  ship->fleetRole = fleet == kMissionFleetA ? kRoleFleetA : kRoleFleetB;
  Stock(ship, record, fleet);
  JoinFleet(mission, ship, record, fleet);
  PlaceAndRoute(ship, group);
}

}  // namespace

// The file was checked whole before: its ships are read again from where
// the first fleet group's ships begin.
void SpawnOriginalMissionGroupShips(OriginalMissionRecord* mission, const MissionFileView* view,
                                    const MissionGroupView* group, MissionFleet fleet) {
  if (!group->present) return;
  ByteReader reader = ByteReaderOver(view->file, view->size);
  ByteReaderSeek(&reader, group->shipsOffset);
  uint8_t record[kMissionShipBytes];
  int32_t ships = MissionGroupShipCount(group->group);
  for (int32_t i = 0; i < ships; ++i) {
    uint32_t length = ByteReaderU32(&reader);
    std::memset(record, 0, sizeof record);
    ByteReaderBytes(&reader, record, length);
    for (uint32_t k = 0; k < record[kMissionShipSmallCount]; ++k) ByteReaderSkip(&reader, ByteReaderU32(&reader));
    for (uint32_t k = 0; k < record[kMissionShipLargeCount]; ++k) ByteReaderSkip(&reader, ByteReaderU32(&reader));
    if (!ByteReaderOk(&reader)) return;
    SpawnShip(mission, record, group->group, fleet);
  }
}
