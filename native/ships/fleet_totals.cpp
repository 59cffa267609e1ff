#include "entity/entity.h"
#include "ships/fleet.h"
#include "world/image_vars.h"

namespace {

constexpr uint8_t kSailingTypes = 6;
constexpr uint8_t kKindPirateOfficer = 16;
constexpr uint8_t kKindPirateOfficerB = 17;
constexpr uint8_t kKindSoldierOfficer = 2;

template <typename Field>
uint32_t SumOverFleet(OriginalShip* ship, Field field) {
  if (ship == nullptr || (ship->header.flags & kEntityReleased) != 0) return 0;
  uint32_t total = 0;
  ForEachOriginalShipOfFleet(ship, [&](OriginalShip* at) { total += field(at); });
  return total;
}

template <typename Field>
uint32_t SumFromLeader(OriginalShip* leader, Field field) {
  uint32_t total = 0;
  ForEachOriginalFleetShip(leader, OriginalFleetMemberCount(leader), [&](OriginalShip* at) { total += field(at); });
  return total;
}

bool IsOfficer(const OriginalUnit* unit, bool playerFleet) {
  if ((unit->header.flags & kUnitCaptain) != 0) return false;
  return playerFleet ? unit->unitType == kKindPirateOfficer || unit->unitType == kKindPirateOfficerB
                     : unit->unitType == kKindSoldierOfficer;
}

// Visits the officers of the fleet until visit answers true.
template <typename Visit>
void ForEachOfficer(OriginalShip* leader, Visit visit) {
  bool player = leader->header.allegiance == kAllegiancePlayer;
  bool done = false;
  ForEachOriginalFleetShip(leader, OriginalFleetMemberCount(leader), [&](OriginalShip* at) {
    if (!done)
      FindOriginalRosterUnit(at, [&](OriginalUnit* unit) { return done = IsOfficer(unit, player) && visit(unit); });
  });
}

}  // namespace

uint32_t QueryOriginalFleetQuantity498Total(OriginalShip* ship) {
  return SumOverFleet(ship, [](const OriginalShip* at) { return at->sailorCount; });
}

uint32_t QueryOriginalFleetQuantity49cTotal(OriginalShip* ship) {
  return SumOverFleet(ship, [](const OriginalShip* at) { return at->gunnerCount; });
}

uint32_t QueryOriginalFleetQuantity4a0Total(OriginalShip* ship) {
  return SumOverFleet(ship, [](const OriginalShip* at) { return at->marineCount; });
}

uint32_t SumOriginalFleetField498Overflow(OriginalShip* ship) {
  return SumOverFleet(ship, [](const OriginalShip* at) -> uint32_t {
    // Mended: a rowing boat has no threshold row; the table ends at type 5.
    if (at->shipType >= kSailingTypes) return 0;
    uint32_t middle = og_alias_g_shipConditionTierTable[at->shipType].crewTier1;
    return at->sailorCount > middle ? at->sailorCount - middle : 0;
  });
}

uint32_t CalculateOriginalFleetCombinedFieldsTotal(OriginalShip* leader) {
  return SumFromLeader(
      leader, [](const OriginalShip* at) { return at->sailorsAshore + at->gunnersAshore + at->marinesAshore; });
}

uint32_t CalculateOriginalFleetField4c4Total(OriginalShip* leader) {
  return SumFromLeader(leader, [](const OriginalShip* at) { return at->sailorsAshore; });
}

uint32_t CalculateOriginalFleetField4c8Total(OriginalShip* leader) {
  return SumFromLeader(leader, [](const OriginalShip* at) { return at->gunnersAshore; });
}

uint32_t CalculateOriginalFleetField4ccTotal(OriginalShip* leader) {
  return SumFromLeader(leader, [](const OriginalShip* at) { return at->marinesAshore; });
}

uint32_t CountOriginalFleetValidShips(OriginalShip* leader) {
  return SumFromLeader(leader, [](const OriginalShip* at) { return at->shipType < kSailingTypes ? 1u : 0u; });
}

uint32_t CountOriginalVictoryEligibleShips(OriginalShip* leader) {
  uint32_t count = 0;
  ForEachOfficer(leader, [&count](OriginalUnit*) {
    ++count;
    return false;
  });
  return count;
}

OriginalUnit* FindOriginalVictoryEligibleShip(OriginalShip* leader) {
  OriginalUnit* found = nullptr;
  ForEachOfficer(leader, [&found](OriginalUnit* unit) {
    found = unit;
    return true;
  });
  return found;
}
