// Crews and cannons over the masts and side groups; the marines beside them.
#include "ships/ship_stores.h"

#include "ships/ship.h"
#include "world/image_vars.h"

namespace {

constexpr uint32_t kSides = 6;
constexpr uint32_t kMasts = 3;

uint32_t CrewCost() { return static_cast<uint32_t>(og_alias_g_crewUnitCostScalar); }
uint32_t CannonCost() { return static_cast<uint32_t>(og_alias_g_shipGunUnitCost); }
bool Spread(const OriginalShip* ship) { return ship->shipType < kShipTypeRowingBoat; }

// A side's gunners per cannon and its broadside strength, after any change.
void RecomputeSide(OriginalShipSideGroup& side) {
  if (side.cannons == 0) {
    side.gunnersPerCannon = 0;
    side.firepower = 0;
    return;
  }
  uint32_t perCannon = side.gunners / side.cannons;
  side.gunnersPerCannon = static_cast<uint8_t>(perCannon == 0 ? 1 : perCannon);
  uint32_t manned = side.cannons < side.gunners ? side.cannons : side.gunners;
  side.firepower = static_cast<int32_t>(manned * og_alias_g_shipGunValueScale);
}

// Shares n out over the usable groups from group 0: n / k each (cut to a
// byte, at least 1, at most n), so the last usable group takes the rest.
// Kept: the share is cut to a byte for the 32-bit mast counts too.
template <typename Usable, typename Raise, typename Visited>
void SpreadOverGroups(uint32_t groups, uint32_t n, Usable usable, Raise raise, Visited visited) {
  uint32_t k = 0;
  for (uint32_t i = 0; i < groups; ++i) k += usable(i) ? 1 : 0;
  for (uint32_t i = 0; i < groups && k > 0; ++i) {
    if (usable(i)) {
      uint32_t share = static_cast<uint8_t>(n / k);
      if (share == 0) share = 1;
      if (n < share) share = n;
      raise(i, share);
      n -= share;
      --k;
    }
    visited(i);
  }
}

// Takes n from the groups in passes of n / parts + 1 per group; a pass
// that leaves every group empty ends it whatever remains.
template <typename Get, typename Set, typename Visited>
void TakeFromGroups(uint32_t groups, uint32_t parts, uint32_t n, Get get, Set set, Visited visited) {
  // Mended: a part count of 0 from the tuning file would divide by zero.
  if (parts == 0) parts = 1;
  while (n > 0) {
    uint32_t take = n / parts + 1;
    for (uint32_t i = 0; i < groups && n > 0; ++i) {
      uint32_t step = take < n ? take : n;
      uint32_t have = get(i);
      uint32_t taken = have <= step ? have : step;
      set(i, have - taken);
      n -= taken;
      visited(i);
    }
    bool empty = true;
    for (uint32_t i = 0; i < groups; ++i) empty = empty && get(i) == 0;
    if (empty) return;
  }
}

bool SideUsable(const OriginalShip* ship, uint32_t i) {
  return ship->sideGroups[i].condition > og_alias_g_minShipSideCondition;
}

// The side field a store stands in: cannons or gunners.
using SideField = uint8_t OriginalShipSideGroup::*;

void SpreadOverSides(OriginalShip* ship, SideField field, uint32_t n) {
  SpreadOverGroups(
      kSides, n, [&](uint32_t i) { return SideUsable(ship, i); },
      [&](uint32_t i, uint32_t share) {
        uint8_t& count = ship->sideGroups[i].*field;
        count = static_cast<uint8_t>(count + share);
      },
      [&](uint32_t i) { RecomputeSide(ship->sideGroups[i]); });
}

void TakeFromSides(OriginalShip* ship, SideField field, uint32_t n) {
  TakeFromGroups(
      kSides, og_alias_g_shipClassPartCount[ship->shipType], n,
      [&](uint32_t i) { return static_cast<uint32_t>(ship->sideGroups[i].*field); },
      [&](uint32_t i, uint32_t value) { ship->sideGroups[i].*field = static_cast<uint8_t>(value); },
      [&](uint32_t i) { RecomputeSide(ship->sideGroups[i]); });
}

void EmptySides(OriginalShip* ship, SideField field) {
  for (OriginalShipSideGroup& side : ship->sideGroups) {
    side.*field = 0;
    side.gunnersPerCannon = 0;
    side.firepower = 0;
  }
}

// The tier of the sailors against the type's minimum, middle and high
// thresholds; rowing boats have no row and keep theirs.
void RecomputeCrewTier(OriginalShip* ship) {
  if (!Spread(ship)) return;
  const OriginalShipConditionTier& row = og_alias_g_shipConditionTierTable[ship->shipType];
  const uint8_t thresholds[3] = {row.conditionTier, row.crewTier1, row.crewTier2};
  uint8_t tier = 0;
  while (tier < 3 && thresholds[tier] < ship->sailorCount) ++tier;
  ship->crewTier = tier;
}

// The ship-wide part of a removal of n from a count: all of it when n is
// at least the count. Returns what the groups must give up, or 0 with
// *all set when the groups are to be emptied.
uint32_t LowerCount(OriginalShip* ship, uint32_t* count, uint32_t n, uint32_t unitCost, bool* all) {
  *all = n >= *count;
  uint32_t taken = *all ? *count : n;
  *count -= taken;
  ship->personCount -= taken;
  ship->loadTotal -= taken * unitCost;
  return taken;
}

// A crew's ship-wide count with its persons and load.
void AddCrew(OriginalShip* ship, uint32_t* field, uint32_t count) {
  *field += count;
  ship->personCount += count;
  ship->loadTotal += count * CrewCost();
}

}  // namespace

uint32_t AddOriginalShipQuantity4dc(OriginalShip* ship, uint32_t count) {
  ship->cannonCount += count;
  ship->loadTotal += count * CannonCost();
  if (Spread(ship)) SpreadOverSides(ship, &OriginalShipSideGroup::cannons, count);
  return ship->cannonCount;
}

uint32_t AddOriginalShipQuantity49c(OriginalShip* ship, uint32_t count) {
  AddCrew(ship, &ship->gunnerCount, count);
  if (Spread(ship)) SpreadOverSides(ship, &OriginalShipSideGroup::gunners, count);
  return ship->gunnerCount;
}

uint32_t AddOriginalShipQuantity498(OriginalShip* ship, uint32_t count) {
  AddCrew(ship, &ship->sailorCount, count);
  if (!Spread(ship)) return ship->sailorCount;
  SpreadOverGroups(
      kMasts, count,
      [&](uint32_t i) { return ship->mastGroups[i].condition > og_alias_g_shipMastConditionThreshold; },
      [&](uint32_t i, uint32_t share) { ship->mastGroups[i].sailors += static_cast<int32_t>(share); },
      [](uint32_t) {});
  RecomputeCrewTier(ship);
  return ship->sailorCount;
}

uint32_t AddOriginalShipQuantity4a0(OriginalShip* ship, uint32_t count) {
  AddCrew(ship, &ship->marineCount, count);
  return ship->marineCount;
}

uint32_t RemoveOriginalShipQuantity4dc(OriginalShip* ship, uint32_t count) {
  if (count == 0 && ship->cannonCount != 0) return ship->cannonCount;
  bool all = count >= ship->cannonCount;
  uint32_t taken = all ? ship->cannonCount : count;
  ship->cannonCount -= taken;
  ship->loadTotal -= taken * CannonCost();
  if (!Spread(ship)) return ship->cannonCount;
  if (all)
    EmptySides(ship, &OriginalShipSideGroup::cannons);
  else
    TakeFromSides(ship, &OriginalShipSideGroup::cannons, taken);
  return ship->cannonCount;
}

uint32_t ApplyOriginalShipField49cLoss(OriginalShip* ship, uint32_t count) {
  if (Spread(ship)) {
    uint32_t aboard = 0;
    for (const OriginalShipSideGroup& side : ship->sideGroups) aboard += side.gunners;
    ship->gunnerCount = aboard;
  }
  if (count == 0 && ship->gunnerCount != 0) return ship->gunnerCount;
  bool all = false;
  uint32_t taken = LowerCount(ship, &ship->gunnerCount, count, CrewCost(), &all);
  if (!Spread(ship)) return ship->gunnerCount;
  if (all)
    EmptySides(ship, &OriginalShipSideGroup::gunners);
  else
    TakeFromSides(ship, &OriginalShipSideGroup::gunners, taken);
  return ship->gunnerCount;
}

uint32_t ApplyOriginalShipField498Loss(OriginalShip* ship, uint32_t count) {
  if (count == 0 && ship->sailorCount != 0) return ship->sailorCount;
  bool all = false;
  uint32_t taken = LowerCount(ship, &ship->sailorCount, count, CrewCost(), &all);
  if (all) {
    if (Spread(ship))
      for (OriginalShipMarkerGroup& mast : ship->mastGroups) mast.sailors = 0;
    ship->crewTier = 0;
    return 0;
  }
  if (!Spread(ship)) return ship->sailorCount;
  TakeFromGroups(
      kMasts, og_alias_g_shipMastCountByClass[ship->shipType], taken,
      [&](uint32_t i) { return static_cast<uint32_t>(ship->mastGroups[i].sailors); },
      [&](uint32_t i, uint32_t value) { ship->mastGroups[i].sailors = static_cast<int32_t>(value); },
      [](uint32_t) {});
  RecomputeCrewTier(ship);
  return ship->sailorCount;
}

void CalculateOriginalShipConditionTier(OriginalShip* ship) {
  ship->personCount =
      ship->sailorCount + ship->gunnerCount + ship->marineCount + ship->officerCount + ship->prisonerCount;
  RecomputeCrewTier(ship);
}
