// People aboard a ship: land units kept in its roster chain (rosterHead,
// each unit's rosterNext, the unit's rosterShip), counted as officers,
// prisoners or passengers, out of the active ring while aboard. The
// captain carries unit flag 0x1; a ship without one has entity flag 0x200.
#pragma once

#include <cstdint>

#include "entity/entity.h"
#include "runtime/records.h"

// Skill 1 to 5 of a unit (its profile bytes 1 to 5).
inline uint8_t OriginalUnitSkill(const OriginalUnit* unit, int skill) { return unit->profileBytes[skill]; }
// Unit kinds 2, 16 and 17 are officers.
bool IsOriginalOfficerKind(uint8_t unitType);

// The first unit of the ship's roster, from its head, for which match
// answers true, or null; match may not take its unit off. Mended: a chain
// that a saved game made loop ends after as many units as are live.
template <typename Match>
OriginalUnit* FindOriginalRosterUnit(const OriginalShip* ship, Match match) {
  auto* unit = EntityFromLink<OriginalUnit>(ship->rosterHead);
  for (uint32_t i = 0; unit != nullptr && i < og_alias_g_unitListCount; ++i) {
    if (match(unit)) return unit;
    unit = EntityFromLink<OriginalUnit>(unit->rosterNext);
  }
  return nullptr;
}

// Puts the unit aboard, leaving any other ship first; null ship or unit
// does nothing. The captain is not chosen here.
void AttachOriginalUnitToShipRoster(OriginalShip* ship, OriginalUnit* unit);
// Takes the unit off its ship at the ship's position, back to the active
// ring; a captain leaving makes the ship choose again.
void DetachOriginalUnitFromShipRoster(OriginalUnit* unit);
// Counts every officer-kind unit into officerCount and makes the best of
// the roster captain (skills 1, 5, 2, 4, 3; a full tie keeps the earlier).
void SelectOriginalShipRosterFlag1ByAttributes(OriginalShip* ship);
// Skill 2 of every officer aboard; skills 3 and 5 of the officers of the
// ship's own allegiance.
uint32_t SumOriginalShipUnitAttribute31e(OriginalShip* ship);
uint32_t SumOriginalShipUnitAttribute31f(OriginalShip* ship);
uint32_t SumOriginalShipUnitAttribute321(OriginalShip* ship);
// When the unit is the active mission's person: aboard the flagship, the
// mission's message panel opened, state flag 0x4 set and the mission
// advanced. The record argument is not read.
void AssignOriginalSelectedUnitToShipRoster(OriginalMissionRecord* mission, OriginalUnit* unit);
