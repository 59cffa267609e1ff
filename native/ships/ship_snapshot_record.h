// One 704-byte ship record of the start-year ship snapshot.
#pragma once

#include <cstdint>

#include "runtime/records.h"

uint32_t SnapshotShipFlags(const uint8_t* record);
uint8_t SnapshotShipType(const uint8_t* record);
uint8_t SnapshotShipAllegiance(const uint8_t* record);
uint32_t SnapshotShipUnitCount(const uint8_t* record);
// 1 when the home, berth and destination towns are towns (below 85).
int SnapshotShipTownsValid(const uint8_t* record);
// The record's fields into the new ship (the flags ORed in without the
// list-membership bits), its view mask and update callback.
void CopyOriginalShipSnapshotRecord(OriginalShip* ship, const uint8_t* record);
// The officer candidate of a 73-byte unit record (kind 2): its name, the
// five skills (5 and above lowered by 5), a random portrait and the last
// profile byte; 0 for a record of any other kind.
int BuildOriginalSnapshotOfficerProfile(const uint8_t* unit, OriginalRecruitProfile* profile);
