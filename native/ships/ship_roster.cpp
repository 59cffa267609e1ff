#include "ships/ship_roster.h"

#include <cstring>

#include "entity/entity.h"
#include "gfx/ui_root_window.h"
#include "runtime/log.h"
#include "shell/image_vars.h"
#include "ships/port_captain.h"
#include "ships/ship.h"
#include "world/image_vars.h"
#include "world/missions.h"

namespace {

constexpr uint8_t kUnitTypeSoldierOfficer = 2;
constexpr uint8_t kUnitTypePirateOfficer = 16;
constexpr uint8_t kUnitTypePirateCaptain = 17;
constexpr uint8_t kMissionPersonAboard = 0x4;
constexpr int kMissionPanelPlacement = 4;
// The captain's skills in the order they decide.
constexpr int kCaptainSkillOrder[] = {1, 5, 2, 4, 3};

// The roster counter a unit counts in, by allegiance, kind and passage.
// Kept: a non-zero byte after the kind counts an officer as a prisoner;
// the captain's choice recounts the officers.
uint32_t* RosterCounter(OriginalShip* ship, const OriginalUnit* unit) {
  if ((unit->header.flags & kUnitPassenger) != 0) return &ship->passengerCount;
  bool own = unit->header.allegiance == ship->header.allegiance;
  if (own && IsOriginalOfficerKind(unit->unitType) && unit->poseKind == 0) return &ship->officerCount;
  return &ship->prisonerCount;
}

bool BetterCaptain(const OriginalUnit* unit, const OriginalUnit* best) {
  for (int skill : kCaptainSkillOrder) {
    uint8_t mine = OriginalUnitSkill(unit, skill), theirs = OriginalUnitSkill(best, skill);
    if (mine != theirs) return mine > theirs;
  }
  return false;
}

// The sum of a skill over the officer-kind units aboard, of the ship's
// own allegiance only when asked.
uint32_t SumSkill(const OriginalShip* ship, int skill, bool ownOnly) {
  uint32_t sum = 0;
  FindOriginalRosterUnit(ship, [&](const OriginalUnit* unit) {
    if (IsOriginalOfficerKind(unit->unitType) && (!ownOnly || unit->header.allegiance == ship->header.allegiance))
      sum += OriginalUnitSkill(unit, skill);
    return false;
  });
  return sum;
}

}  // namespace

bool IsOriginalOfficerKind(uint8_t unitType) {
  return unitType == kUnitTypeSoldierOfficer || unitType == kUnitTypePirateOfficer ||
         unitType == kUnitTypePirateCaptain;
}

void AttachOriginalUnitToShipRoster(OriginalShip* ship, OriginalUnit* unit) {
  if (ship == nullptr || unit == nullptr) return;
  if (unit->rosterShip != 0) DetachOriginalUnitFromShipRoster(unit);
  ++*RosterCounter(ship, unit);
  std::memset(&unit->header.animation, 0, sizeof unit->header.animation);
  MoveOriginalEntityToInactiveList(&unit->header);
  unit->inScene = 0;
  unit->insideBuilding = 0;
  unit->header.flags |= kUnitAboard;
  unit->rosterNext = ship->rosterHead;
  ship->rosterHead = EntityLink(unit);
  unit->rosterShip = EntityLink(ship);
  ship->personCount += 1;
  ship->loadTotal += static_cast<uint32_t>(og_alias_g_crewUnitCostScalar);
}

void DetachOriginalUnitFromShipRoster(OriginalUnit* unit) {
  if (unit == nullptr || unit->header.entityClass != 4 || unit->rosterShip == 0) return;
  auto* ship = EntityFromLink<OriginalShip>(unit->rosterShip);
  uint32_t* link = &ship->rosterHead;
  // Bounded as every roster walk is, against a chain that loops.
  for (uint32_t i = 0; *link != 0 && *link != EntityLink(unit) && i < og_alias_g_unitListCount; ++i)
    link = &EntityFromLink<OriginalUnit>(*link)->rosterNext;
  if (*link != EntityLink(unit)) {
    // Mended: a unit missing from its ship's chain (a saved game's links)
    // lowered the ship's counters and load and stayed marked aboard; now
    // it is only marked ashore and the ship is left as it is.
    ReferenceLog("ship roster: unit %08x is not in the roster of ship %08x; marked ashore", EntityLink(unit),
                 unit->rosterShip);
    unit->rosterShip = 0;
    unit->header.flags &= ~kUnitAboard;
    return;
  }
  --*RosterCounter(ship, unit);
  ship->personCount -= 1;
  ship->loadTotal -= static_cast<uint32_t>(og_alias_g_crewUnitCostScalar);
  unit->header.x = ship->header.x;
  unit->header.y = ship->header.y;
  *link = unit->rosterNext;
  unit->rosterNext = 0;
  if ((unit->header.flags & kUnitCaptain) != 0) {
    unit->header.flags &= ~kUnitCaptain;
    SelectOriginalShipRosterFlag1ByAttributes(ship);
  }
  unit->rosterShip = 0;
  RestoreOriginalEntityToActiveList(&unit->header);
  unit->header.flags &= ~kUnitAboard;
}

void SelectOriginalShipRosterFlag1ByAttributes(OriginalShip* ship) {
  if (ship == nullptr) return;
  OriginalUnit* best = EntityFromLink<OriginalUnit>(ship->rosterHead);
  uint32_t officers = 0;
  FindOriginalRosterUnit(ship, [&](OriginalUnit* unit) {
    if (IsOriginalOfficerKind(unit->unitType)) {
      ++officers;
      if (BetterCaptain(unit, best)) best = unit;
    }
    return false;
  });
  ship->officerCount = officers;
  if (best == nullptr) {
    ship->header.flags |= kShipNoCaptain;
    return;
  }
  SelectOriginalShipFlag1Unit(best);
  ship->header.flags &= ~kShipNoCaptain;
}

uint32_t SumOriginalShipUnitAttribute31e(OriginalShip* ship) { return SumSkill(ship, 2, false); }
uint32_t SumOriginalShipUnitAttribute31f(OriginalShip* ship) { return SumSkill(ship, 3, true); }
uint32_t SumOriginalShipUnitAttribute321(OriginalShip* ship) { return SumSkill(ship, 5, true); }

void AssignOriginalSelectedUnitToShipRoster(OriginalMissionRecord*, OriginalUnit* unit) {
  OriginalMissionRecord& mission = og_alias_g_missionEntity;
  if (unit == nullptr || mission.linkedUnit != EntityLink(unit)) return;
  AttachOriginalUnitToShipRoster(OriginalPrimaryShip(), unit);
  if (g_missionMessageBoxRoot != nullptr) ActivateOriginalControlRoot(g_missionMessageBoxRoot, kMissionPanelPlacement);
  mission.stateFlags |= kMissionPersonAboard;
  TryOriginalUnitActionTransition(&mission);
}
