// The ship record of the start-year snapshot (704 bytes, little-endian;
// a ship field's file-form offset in brackets, bytes not listed unread):
//   0 i32 x; 4 i32 y; 16 u32 flags ORed in (0x20 a fleet leader); 20 i32 speed
//   24 u8 heading; 25 u8 climb; 26 u8 allegiance; 32 i32 daysSinceCareening
//   36 i16 portDays (outside 0-10: 0); 38-42 bytes [0x5be, 0x5c0-0x5c3]
//   44 three 44-byte mast groups; 176 six 32-byte side groups (file forms)
//   368 u8 shipType; 369 u8 shipRollClass; 370, 371 bytes [0x5c7, 0x5c8]
//   372 six words [0x45c, 0x460, shotUnits, 0x468, loadTotal, 0x470]
//   396 word [0x478]; 400 u32 unit records that follow; 404, 408 words [0x47c, 0x480]
//   412 three small arms; 424 word [0x494]; 428 sailors, gunners, marines
//   440 officers, prisoners, passengers; 456 cannons; 460 four bytes [0x5c9-0x5cc]
//   464 64-byte name; 528 i32 layoverDaysLeft; 532 i32 layoverDaysWaited
//   536 four bytes [0x5cf, 0x5d0, 0x5d1, 0x5d6]; 540 statusTier
//   548 startStatusTier; 549 i8 townRelation; 552 five words [0x51c-0x52c]
//   572 fleetRole; 576 two words [0x530, 0x534]; 584 byte [0x5df]; 588 gold
//   592 f32 cargo capacity; 600 i32 routeIndex; 604 i16 slotIndex
//   606 home, 607 berth, 608 destination town; 609 three words [0x5e4-0x5ec]
//   621 i16 [0x5f0]; 624 14 f32 cargo amounts
//   684 four words [0x55c, 0x564, 0x560, 0x568]; 700 byte [0x60d]
#include "ships/ship_snapshot_record.h"

#include <cstring>

#include "entity/entity.h"
#include "ships/ship_setup.h"
#include "world/officer_names.h"
#include "world/town_records.h"

namespace {

constexpr uint32_t kListBits = kEntityReleased | kEntitySelected | kEntityInactive;
constexpr uint32_t kNpcViewMask = 6;
constexpr int16_t kLongestPortStay = 10;
constexpr uint32_t kMastGroups = 3;
constexpr uint32_t kSideGroups = 6;
constexpr uint8_t kOfficerUnitKind = 2;
constexpr uint32_t kUnitNameOffset = 1;
constexpr uint32_t kUnitSkillsOffset = 66;
constexpr uint32_t kUnitLastByteOffset = 72;
constexpr uint8_t kSkillFold = 5;

template <typename T>
T At(const uint8_t* record, uint32_t offset) {
  T value;
  memcpy(&value, record + offset, sizeof value);
  return value;
}

// Bytes of the record into a field of the ship (at a byte offset inside it).
void Put(void* field, uint32_t inside, const uint8_t* record, uint32_t offset, uint32_t bytes) {
  memcpy(static_cast<uint8_t*>(field) + inside, record + offset, bytes);
}

void CopyMotion(OriginalShip* ship, const uint8_t* r) {
  OriginalEntity& h = ship->header;
  h.x = At<uint32_t>(r, 0);
  h.y = At<uint32_t>(r, 4);
  // Mended: the bits that mirror list membership stay the rings' own.
  h.flags |= SnapshotShipFlags(r) & ~kListBits;
  h.viewMask = kNpcViewMask;
  h.updateCallback = reinterpret_cast<void*>(&UpdateOriginalShipVisualState);
  h.speed = At<uint32_t>(r, 20);
  h.heading = r[24];
  h.climb = r[25];
  h.allegiance = r[26];
  ship->speedPenalty = At<uint32_t>(r, 32);
  int16_t stay = At<int16_t>(r, 36);
  ship->portDays = stay < 0 || stay > kLongestPortStay ? 0 : stay;
  ship->speedBand = r[38];
  ship->speedLoss = r[39];
  ship->mastCondition = r[40];
  ship->sideCondition = r[41];
  ship->overallCondition = r[42];
}

// Mended: the groups' slots link entities of this run; the addresses a file
// holds are stale, so the slots start empty.
void CopyGroups(OriginalShip* ship, const uint8_t* r) {
  Unpack_OriginalShipMarkerGroupArray(ship->mastGroups, r + 44, kMastGroups,
                                      kMastGroups * kFileSize_OriginalShipMarkerGroup);
  Unpack_OriginalShipSideGroupArray(ship->sideGroups, r + 176, kSideGroups,
                                    kSideGroups * kFileSize_OriginalShipSideGroup);
  for (OriginalShipMarkerGroup& mast : ship->mastGroups) memset(mast.attachments, 0, sizeof mast.attachments);
  for (OriginalShipSideGroup& side : ship->sideGroups) memset(side.attachments, 0, sizeof side.attachments);
}

void CopyStores(OriginalShip* ship, const uint8_t* r) {
  ship->shipType = r[368];
  ship->shipTier = r[369];
  ship->windDirection = r[370];
  ship->windStrength = r[371];
  Put(ship->f1116, 0, r, 372, 8);
  ship->shotUnits = At<uint32_t>(r, 380);
  ship->f1128 = At<uint32_t>(r, 384);
  ship->loadTotal = At<uint32_t>(r, 388);
  ship->cargoRates[0] = At<uint32_t>(r, 392);
  ship->battleSlot = At<int32_t>(r, 396);
  ship->captainRating = At<uint32_t>(r, 404);
  ship->combatModifier = At<int32_t>(r, 408);
  ship->smallArmsA = At<uint32_t>(r, 412);
  ship->smallArmsB = At<uint32_t>(r, 416);
  ship->smallArmsC = At<uint32_t>(r, 420);
  ship->smallArmsD = At<uint32_t>(r, 424);
  ship->sailorCount = At<uint32_t>(r, 428);
  ship->gunnerCount = At<uint32_t>(r, 432);
  ship->marineCount = At<uint32_t>(r, 436);
  ship->officerCount = At<uint32_t>(r, 440);
  ship->prisonerCount = At<uint32_t>(r, 444);
  ship->passengerCount = At<uint32_t>(r, 448);
  ship->cannonCount = At<uint32_t>(r, 456);
  ship->shotKind = r[460];
  ship->f1482 = r[461];
  ship->f1483 = r[462];
  ship->f1484[0] = r[463];
}

void CopyVoyage(OriginalShip* ship, const uint8_t* r) {
  // Mended: the name is copied bounded and always terminated.
  memcpy(ship->shipName, r + 464, sizeof ship->shipName - 1);
  ship->shipName[sizeof ship->shipName - 1] = 0;
  ship->actionCountdown = At<int32_t>(r, 528);
  ship->routeDwell = At<int32_t>(r, 532);
  ship->sailOverride = r[536];
  ship->sailSetting = r[537];
  ship->sailCurrent = r[538];
  ship->crewTier = r[539];
  ship->townStanding = r[540];
  ship->townStandingAlt = r[548];
  ship->relationBytes[0] = static_cast<int8_t>(r[549]);
  // The five words at 552 go to 0x51c-0x52c.
  Put(ship->f1304, 0x51c - 0x518, r, 552, 12);
  ship->attackOrder = At<int32_t>(r, 564);
  Put(ship->f1324, 0, r, 568, 4);
  ship->fleetRole = r[572];
  Put(ship->f1324, 0x530 - 0x52c, r, 576, 4);
  ship->attackTimer = At<int32_t>(r, 580);
  ship->f1503 = r[584];
  ship->shipGold = At<uint32_t>(r, 588);
  ship->routeTradeWord = At<float>(r, 592);
  ship->routeIndex = At<int32_t>(r, 600);
  ship->arrivalSlot = At<int16_t>(r, 604);
  ship->homeTown = r[606];
  ship->spawnTown = r[607];
  ship->destinationTown = r[608];
  Put(ship->f1508, 0, r, 609, 14);
  memcpy(ship->cargoAmounts, r + 624, sizeof ship->cargoAmounts);
  // The four words at 684 go to 0x55c, 0x564, 0x560 and 0x568.
  Put(ship->f1372, 0, r, 684, 4);
  Put(ship->f1372, 8, r, 688, 4);
  Put(ship->f1372, 4, r, 692, 4);
  Put(ship->f1372, 12, r, 696, 4);
  ship->encounterTactic = r[700];
}

}  // namespace

uint32_t SnapshotShipFlags(const uint8_t* record) { return At<uint32_t>(record, 16); }
uint8_t SnapshotShipType(const uint8_t* record) { return record[368]; }
uint8_t SnapshotShipAllegiance(const uint8_t* record) { return record[26]; }
uint32_t SnapshotShipUnitCount(const uint8_t* record) { return At<uint32_t>(record, 400); }

int SnapshotShipTownsValid(const uint8_t* record) {
  return record[606] < kTownCount && record[607] < kTownCount && record[608] < kTownCount;
}

void CopyOriginalShipSnapshotRecord(OriginalShip* ship, const uint8_t* record) {
  CopyMotion(ship, record);
  CopyGroups(ship, record);
  CopyStores(ship, record);
  CopyVoyage(ship, record);
}

int BuildOriginalSnapshotOfficerProfile(const uint8_t* unit, OriginalRecruitProfile* profile) {
  if (unit[0] != kOfficerUnitKind) return 0;
  memset(profile, 0, sizeof *profile);
  // Mended: the name is copied bounded and always terminated.
  memcpy(profile->name, unit + kUnitNameOffset, sizeof profile->name - 1);
  uint8_t* skills[] = {&profile->seamanship, &profile->gunnery, &profile->landCombat, &profile->loyalty,
                       &profile->leadership};
  for (uint32_t i = 0; i < 5; ++i) {
    uint8_t skill = unit[kUnitSkillsOffset + i];
    *skills[i] = skill >= kSkillFold ? static_cast<uint8_t>(skill - kSkillFold) : skill;
  }
  profile->portrait = PickOriginalOfficerPortrait();
  profile->profileByte71 = unit[kUnitLastByteOffset];
  return 1;
}
