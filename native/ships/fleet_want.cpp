#include <cstdint>

#include "entity/entity.h"
#include "gfx/presentation_flags.h"
#include "runtime/random.h"
#include "shell/view.h"
#include "ships/fleet_supplies.h"
#include "ships/ship_roster.h"
#include "ships/ship_stores.h"
#include "world/fleet_walk.h"
#include "world/image_vars.h"

namespace {

constexpr int16_t kHungerDeathDays = 28;
constexpr int16_t kScurvyDeathDays = 168;
constexpr int32_t kDeathsBeforeMovieAgain = 30;
constexpr uint8_t kUnitTypeMarine = 11;
constexpr uint8_t kUnitTypeOtherPerson = 12;
constexpr uint8_t kUnitTypePirateOfficer = 16;
constexpr uint8_t kUnitTypeSoldierOfficer = 2;

// Per person a single-precision hundredth, widened where it meets the
// double product (100 x 0.01 x 4 falls just short of 4).
double Hundredths(int32_t persons) { return persons * static_cast<double>(0.01f); }

// When the first multiple is 0, the first non-zero whole part of x' x k.
uint32_t Toll(int32_t persons, double factor, uint32_t firstK) {
  double x = Hundredths(persons);
  auto n = static_cast<int64_t>(x * factor);
  if (n != 0) return static_cast<uint32_t>(n);
  double rounded = static_cast<float>(x);
  for (uint32_t k = firstK; k <= 100; ++k)
    if (auto v = static_cast<int64_t>(rounded * k); v != 0) return static_cast<uint32_t>(v);
  return 0;
}

template <typename Match>
bool RosterDeath(OriginalShip* ship, Match match) {
  uint32_t link = ship->rosterHead;
  for (uint32_t i = 0; link != 0 && i < ship->personCount; ++i) {
    auto* unit = EntityFromLink<OriginalUnit>(link);
    if (match(unit)) {
      DetachOriginalUnitFromShipRoster(unit);
      ReleaseOriginalEntity(&unit->header);
      return true;
    }
    link = unit->rosterNext;
  }
  return false;
}

bool OfType(const OriginalUnit* unit, uint8_t type) { return unit->unitType == type || unit->poseKind == type; }

// One death: passengers' marines first, then crew, officers, other persons.
bool OneDeath(OriginalShip* ship) {
  if (ship->passengerCount != 0)
    return RosterDeath(ship, [](const OriginalUnit* u) { return OfType(u, kUnitTypeMarine); });
  if (ship->marineCount != 0 || ship->sailorCount != 0 || ship->gunnerCount != 0) {
    // Kept: a death even when the chosen group is empty.
    switch (OriginalRand() % 3) {
      case 0: ApplyOriginalShipField4a0Loss(ship, 1); break;
      case 1: ApplyOriginalShipField498Loss(ship, 1); break;
      default: ApplyOriginalShipField49cLoss(ship, 1); break;
    }
    return true;
  }
  if (ship->officerCount != 0)
    return RosterDeath(ship, [](const OriginalUnit* u) {
      return u->unitType == kUnitTypePirateOfficer || u->unitType == kUnitTypeSoldierOfficer;
    });
  if (ship->prisonerCount != 0)
    return RosterDeath(ship, [](const OriginalUnit* u) { return OfType(u, kUnitTypeOtherPerson); });
  return false;
}

void Deaths(OriginalShip* ship, uint32_t count) {
  for (uint32_t i = 0; i < count; ++i)
    if (!OneDeath(ship)) return;
}

void HungerDeaths(OriginalShip* ship) {
  if ((og_alias_g_fleetSupplyCrisisFlags & kCrisisHungerDeaths) == 0)
    g_fleetFoodOutCrewMark = static_cast<int32_t>(ship->personCount);
  RequestWantMovieOnce(kCrisisHungerDeaths, kMovieFoodOut4);
  if (g_fleetFoodOutCrewMark - static_cast<int32_t>(ship->personCount) == kDeathsBeforeMovieAgain) {
    og_alias_g_fleetSupplyCrisisFlags &= static_cast<uint16_t>(~kCrisisHungerDeaths);
    g_fleetFoodOutCrewMark = static_cast<int32_t>(ship->personCount);
  }
  Deaths(ship, OriginalHungerToll(static_cast<int32_t>(ship->personCount)));
}

void ScurvyDeaths(OriginalShip* ship) {
  RequestWantMovieOnce(kCrisisScurvyDeaths, kMovieDying);
  Deaths(ship, OriginalScurvyToll(static_cast<int32_t>(ship->personCount)));
}

struct WantSums {
  uint32_t food = 0;
  uint32_t livestock = 0;
  uint32_t fruit = 0;
  int64_t persons = 0;
};

// The provisioning score by the days of want the fleet has counted.
void ChargeWant(const WantSums& sums, uint32_t members) {
  uint32_t hunger = 0;
  bool allWant = sums.food != 0 && sums.livestock != 0 && sums.fruit != 0;
  ForEachPlayerFleetShip([&](OriginalShip* ship) {
    ship->starvationCounter = allWant ? static_cast<int16_t>(ship->starvationCounter + 1) : 0;
    hunger += static_cast<uint16_t>(ship->starvationCounter);
  });
  uint32_t average = members != 0 ? hunger / members : 0;
  int32_t& score = og_alias_g_playerGoldBalance;
  if (average != 0) {
    if (average == 7)
      score -= 2;
    else if (average == 14)
      score -= 4;
    else if (average == 21)
      score -= 6;
    return;
  }
  ForEachPlayerFleetShip([](OriginalShip* ship) { ship->starvationCounter = 0; });
  uint32_t c = members;
  if (sums.food == 14 * c) RequestWantMovieOnce(kCrisisFoodFortnight, kMovieFoodOut3);
  if (sums.food == 7 * c || sums.food == 14 * c || sums.food >= 21 * c) score -= 1;
  if (sums.livestock == 7 * c || sums.livestock == 14 * c || sums.livestock == 21 * c || sums.livestock == 28 * c)
    score -= 1;
}

}  // namespace

uint32_t OriginalHungerToll(int32_t persons) { return Toll(persons, 4.0, 4); }
uint32_t OriginalScurvyToll(int32_t persons) { return Toll(persons, 1.0, 5); }

void ApplyOriginalFleetStarvationConsequences() {
  OriginalShip* flagship = OriginalPrimaryShip();
  if (flagship == nullptr) return;
  WantSums sums;
  ForEachPlayerFleetShip([&](OriginalShip* ship) {
    sums.food += static_cast<uint16_t>(ship->foodCounter);
    sums.livestock += static_cast<uint16_t>(ship->provisionCounter);
    sums.fruit += static_cast<uint16_t>(ship->waterCounter);
    sums.persons += ship->personCount;
  });
  // Nobody alive: the career ends and nothing else happens that day.
  if (sums.persons == 0) {
    g_endgameOutcomeCode = kEndgameNoCrew;
    RequestOriginalViewById(kViewEndgame);
    return;
  }
  ChargeWant(sums, OriginalFleetMemberCount(flagship));
  ForEachPlayerFleetShip([](OriginalShip* ship) {
    if (ship->foodCounter >= kHungerDeathDays) HungerDeaths(ship);
    if (ship->waterCounter >= kScurvyDeathDays) ScurvyDeaths(ship);
  });
}
