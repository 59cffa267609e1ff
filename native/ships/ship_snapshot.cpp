// The start-year ship snapshot, read whole and through the bounded reader.
//
//   offset  size  field (little-endian)
//   0       12    magic "SHIPSNAP_037", no terminator
//   12      4     u32 ship count
//   16      ...   per ship: a 704-byte ship record (ship_snapshot_record.cpp
//                 lists its fields), then its unit records of 73 bytes:
//                 u8 kind (2 an officer), 65 bytes of name, five skills,
//                 one unread byte, the candidate's last profile byte
#include "ships/ship_snapshot.h"

#include <cstring>

#include "entity/entity.h"
#include "gfx/presentation_flags.h"
#include "runtime/arena.h"
#include "runtime/byte_reader.h"
#include "runtime/log.h"
#include "runtime/math_entries.h"
#include "shell/image_vars.h"
#include "ships/encounter_assessment.h"
#include "ships/npc_fleets.h"
#include "ships/npc_trade.h"
#include "ships/route_actions.h"
#include "ships/route_planning.h"
#include "ships/ship.h"
#include "ships/ship_actions.h"
#include "ships/ship_scene_services.h"
#include "ships/ship_snapshot_record.h"
#include "ships/ship_stores.h"
#include "ships/spawn_ship.h"
#include "world/image_vars.h"
#include "world/snapshot_file.h"

namespace {

constexpr uint32_t kOfficerUnitType = 2;
constexpr uint8_t kOfficerVariant = 25;
constexpr uint8_t kRoleTrader = 0;
constexpr uint8_t kRoleStationed = 1;

// An officer of the record aboard the ship; other kinds are read and ignored.
void AddOfficer(OriginalShip* ship, const uint8_t* unit) {
  OriginalRecruitProfile profile;
  if (!BuildOriginalSnapshotOfficerProfile(unit, &profile)) return;
  OriginalUnit* officer = CreateShipOfficerUnit(kOfficerUnitType, EntityX(&ship->header), EntityY(&ship->header),
                                                kOfficerVariant, 0, ship->header.allegiance, &profile);
  if (officer != nullptr) AttachOriginalUnitToShipRoster(ship, officer);
}

// Jewels weigh nothing; every other store counts by its unit cost.
void RecomputeLoad(OriginalShip* ship) {
  uint32_t load = 0;
  for (uint32_t c = 0; c < kCommodityCount; ++c)
    if (c != kCommodityJewels)
      load = static_cast<uint32_t>(OriginalFtolFromX87(static_cast<double>(ship->cargoAmounts[c]) * 2048.0 + load));
  load += ship->shotUnits;
  load += ship->cannonCount * static_cast<uint32_t>(og_alias_g_shipGunUnitCost);
  load += ship->smallArmsA * static_cast<uint32_t>(og_alias_g_marineGearUnitCost);
  load += ship->smallArmsB * static_cast<uint32_t>(og_alias_g_cargoField48cUnitCost);
  load += ship->smallArmsC * static_cast<uint32_t>(og_alias_g_cargoField490UnitCost);
  load += (ship->sailorCount + ship->marineCount + ship->gunnerCount + ship->officerCount) *
          static_cast<uint32_t>(og_alias_g_crewUnitCostScalar);
  ship->loadTotal = load;
}

void JoinOrLead(OriginalShip* ship, const uint8_t* record, OriginalShip** leader) {
  if ((SnapshotShipFlags(record) & kShipFleetLeader) == 0) {
    if (*leader != nullptr) AttachOriginalShipToFleet(ship, *leader);
    return;
  }
  *leader = ship;
  if (ship->portDays == 0)
    ScheduleOriginalShipTownRoute(ship, ship->destinationTown);
  else
    ScheduleOriginalFleetDepartureActions(ship, g_activeViewId != kViewBattle ? 1 : 0);
}

void FinishShip(OriginalShip* ship) {
  SelectOriginalShipRosterFlag1ByAttributes(ship);
  RefreshOriginalShipPresentationState(ship);
  InitializeOriginalShipEncounterField5ff(ship);
  RefreshOriginalShipQuantity4dc(ship);
  RefreshOriginalShipQuantity49c(ship);
  RefreshOriginalShipQuantity498(ship);
  RecomputeLoad(ship);
}

// One ship record and its units; 0 when the file ends before they do.
int ReadShip(ByteReader* reader, OriginalShip** leader) {
  const uint8_t* record = ByteReaderView(reader, kShipSnapshotRecordBytes);
  if (record == nullptr) return 0;
  uint32_t units = SnapshotShipUnitCount(record);
  // Mended: the unit records must all be in the file before the ship is made.
  if (static_cast<uint64_t>(units) * kShipSnapshotUnitBytes > ByteReaderLeft(reader)) return 0;
  const uint8_t* unitRecords = ByteReaderView(reader, static_cast<uint64_t>(units) * kShipSnapshotUnitBytes);
  // Mended: a home, berth or destination town past the towns drops the ship.
  if (!SnapshotShipTownsValid(record)) return 1;
  OriginalShip* ship = CreateOriginalShip(SnapshotShipType(record), SnapshotShipAllegiance(record));
  if (ship == nullptr) return 1;
  CopyOriginalShipSnapshotRecord(ship, record);
  JoinOrLead(ship, record, leader);
  for (uint32_t i = 0; i < units; ++i)
    AddOfficer(ship, unitRecords + static_cast<uint64_t>(i) * kShipSnapshotUnitBytes);
  FinishShip(ship);
  return 1;
}

// Every NPC fleet leader sets out: followers follow, traders head for their
// destination, stationed fleets resume their route.
void SendFleetsOut() {
  auto* entity = static_cast<OriginalEntity*>(og_alias_g_activeEntityHead);
  uint32_t count = og_alias_g_activeEntityCount;
  for (uint32_t i = 0; i < count && entity != nullptr; ++i, entity = static_cast<OriginalEntity*>(entity->ringNext)) {
    if (entity->entityClass != kShipClass || entity->allegiance == kAllegiancePlayer ||
        (entity->flags & kShipFleetLeader) == 0)
      continue;
    auto* ship = reinterpret_cast<OriginalShip*>(entity);
    PrepareOriginalFleetFollowerActions(ship, kFollowLeaderActionKind, 0);
    if (ship->fleetRole == kRoleTrader)
      ScheduleOriginalShipTownRoute(ship, ship->destinationTown);
    else if (ship->fleetRole == kRoleStationed)
      ResumeOriginalShipRouteTableStep(ship);
  }
}

void ReadShips(ByteReader* reader, const char* path) {
  uint32_t count = ByteReaderU32(reader);
  OriginalShip* leader = nullptr;
  for (uint32_t i = 0; i < count; ++i)
    if (!ReadShip(reader, &leader)) {
      // Mended: a short file stops at its last whole record.
      ReferenceLog("ship snapshot: %s ends inside ship %u of %u; the rest is not read", path, i, count);
      return;
    }
}

}  // namespace

int32_t LoadOriginalShipSnapshotFile() {
  char path[64];
  ByteReader reader;
  int foreign = 0;
  uint8_t* data = LoadOriginalStartYearSnapshot("Data/Snaps/Ship/%d", kShipSnapshotMagic, kShipSnapshotMagicBytes,
                                                &reader, &foreign, path, sizeof path);
  if (data == nullptr) return 0;
  PurgeOriginalUntaggedActiveEntities();
  if (!foreign) {
    ReadShips(&reader, path);
    SendFleetsOut();
  }
  OriginalFree(data);
  return foreign ? 0 : 1;
}
