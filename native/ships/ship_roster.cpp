#include <cstring>

#include "entity/entity.h"
#include "runtime/arena.h"
#include "ships/ship.h"

namespace {

constexpr uint8_t kUnitTypeSoldierOfficer = 2;
constexpr uint8_t kUnitTypePirateOfficer = 16;
constexpr uint8_t kUnitTypePirateCaptain = 17;
constexpr int kSkillCount = 5;
// Skill order of the captain's choice: 1, 5, 2, 4, 3 (profile bytes 65 to 69).
constexpr int kCaptainSkillOrder[kSkillCount] = {0, 4, 1, 3, 2};

bool IsOfficerKind(uint8_t type) {
  return type == kUnitTypeSoldierOfficer || type == kUnitTypePirateOfficer || type == kUnitTypePirateCaptain;
}

// The roster counter a unit counts in, by allegiance and kind.
// Kept: a non-zero byte after the kind (the pose, 11 for a new unit) counts
// an officer as a prisoner; the captain's choice recounts the officers.
uint32_t* RosterCounter(OriginalShip* ship, OriginalUnit* unit) {
  if ((unit->header.flags & kUnitPassenger) != 0) return &ship->passengerCount;
  bool own = unit->header.allegiance == ship->header.allegiance;
  if (own && IsOfficerKind(unit->unitType) && unit->poseKind == 0) return &ship->officerCount;
  return &ship->prisonerCount;
}

const uint8_t* Skills(const OriginalUnit* unit) { return unit->profileBytes + 1; }

bool BetterCaptain(const OriginalUnit* unit, const OriginalUnit* best) {
  for (int i : kCaptainSkillOrder) {
    if (Skills(unit)[i] != Skills(best)[i]) return Skills(unit)[i] > Skills(best)[i];
  }
  return false;
}

}  // namespace

void AttachOriginalUnitToShipRoster(OriginalShip* ship, OriginalUnit* unit) {
  if (ship == nullptr || unit == nullptr) return;
  if (unit->rosterShip != 0) DetachOriginalUnitFromShipRoster(unit);
  ++*RosterCounter(ship, unit);
  std::memset(&unit->header.animation, 0, sizeof unit->header.animation);
  MoveOriginalEntityToInactiveList(&unit->header);
  unit->header.flags |= kUnitAboard;
  unit->rosterNext = ship->rosterHead;
  ship->rosterHead = EntityLink(unit);
  unit->rosterShip = EntityLink(ship);
  ship->personCount += 1;
  ship->loadTotal += kCrewUnitCost;
}

void DetachOriginalUnitFromShipRoster(OriginalUnit* unit) {
  if (unit == nullptr || unit->header.entityClass != 4 || unit->rosterShip == 0) return;
  auto* ship = EntityFromLink<OriginalShip>(unit->rosterShip);
  --*RosterCounter(ship, unit);
  ship->personCount -= 1;
  ship->loadTotal -= kCrewUnitCost;
  unit->header.x = ship->header.x;
  unit->header.y = ship->header.y;
  uint32_t* link = &ship->rosterHead;
  while (*link != 0 && *link != EntityLink(unit)) link = &EntityFromLink<OriginalUnit>(*link)->rosterNext;
  if (*link == 0) return;
  *link = unit->rosterNext;
  unit->rosterNext = 0;
  unit->rosterShip = 0;
  if ((unit->header.flags & kUnitCaptain) != 0) {
    unit->header.flags &= ~kUnitCaptain;
    SelectOriginalShipRosterFlag1ByAttributes(ship);
  }
  RestoreOriginalEntityToActiveList(&unit->header);
  unit->header.flags &= ~kUnitAboard;
}

void SelectOriginalShipRosterFlag1ByAttributes(OriginalShip* ship) {
  if (ship == nullptr) return;
  OriginalUnit* best = EntityFromLink<OriginalUnit>(ship->rosterHead);
  uint32_t officers = 0;
  for (auto* unit = best; unit != nullptr; unit = EntityFromLink<OriginalUnit>(unit->rosterNext)) {
    if (!IsOfficerKind(unit->unitType)) continue;
    ++officers;
    if (BetterCaptain(unit, best)) best = unit;
  }
  ship->officerCount = officers;
  constexpr uint32_t kNoCaptain = 0x200;
  if (best == nullptr) {
    ship->header.flags |= kNoCaptain;
    return;
  }
  for (auto* unit = EntityFromLink<OriginalUnit>(ship->rosterHead); unit != nullptr;
       unit = EntityFromLink<OriginalUnit>(unit->rosterNext))
    unit->header.flags &= ~kUnitCaptain;
  best->header.flags |= kUnitCaptain;
  ship->header.flags &= ~kNoCaptain;
}

// The first version leaves the boat's name empty: the names come with the
// ship name tables.
OriginalShipLinkedRecord* CreateOriginalShipLinkedRecord(OriginalShip* ship) {
  auto* boat = static_cast<OriginalShipLinkedRecord*>(OriginalAllocate(sizeof(OriginalShipLinkedRecord)));
  if (boat == nullptr) return nullptr;
  std::memset(boat, 0, sizeof *boat);
  boat->next = static_cast<OriginalShipLinkedRecord*>(ship->boatChain);
  ship->boatChain = boat;
  boat->number = static_cast<uint8_t>(ship->nextBoatNumber++);
  ship->boatCount += 1;
  ship->loadTotal += kRowboatUnitCost;
  return boat;
}

OriginalShipLinkedRecord* UnlinkOriginalShipRecord(OriginalShip* ship, uint32_t index) {
  auto** link = reinterpret_cast<OriginalShipLinkedRecord**>(&ship->boatChain);
  if (*link == nullptr) return nullptr;
  if (index != 0 && ship->boatCount > 1)
    for (uint32_t i = 0; i < index && (*link)->next != nullptr; ++i) link = &(*link)->next;
  OriginalShipLinkedRecord* boat = *link;
  *link = boat->next;
  ship->boatCount -= 1;
  ship->loadTotal -= kRowboatUnitCost;
  boat->next = nullptr;
  return boat;
}
