#include "ships/fleet_supplies.h"

#include <cmath>

#include "shell/movie_queue.h"
#include "world/fleet_walk.h"
#include "world/image_vars.h"

namespace {

constexpr double kUnit = 1.0 / 2048.0;

// Whole 1/2048 units of the commodity over the fleet, each ship's share
// truncated on its own.
uint64_t FleetUnits(uint32_t commodity) {
  uint64_t total = 0;
  ForEachPlayerFleetShip([&](OriginalShip* ship) {
    float amount = ship->cargoAmounts[commodity];
    if (amount > 0) total += static_cast<uint64_t>(static_cast<double>(amount) * 2048.0);
  });
  return total;
}

// The cursor goes round the ring from the flagship, one portion a visit,
// until the need is met or a whole round finds every ship empty.
void DrawFromFleet(uint32_t commodity, double need, double portion) {
  OriginalShip* ship = OriginalPrimaryShip();
  if (ship == nullptr) return;
  uint32_t members = OriginalFleetMemberCount(ship);
  uint32_t skipped = 0;
  while (ship != nullptr && need != 0) {
    float& amount = ship->cargoAmounts[commodity];
    if (amount == 0 || std::isnan(amount)) {
      if (skipped == members) return;
      ++skipped;
    } else if (amount <= portion) {
      // Kept: what is left is below one portion and counts as tons, not units.
      need -= amount;
      amount = 0;
    } else if (need <= 1.0) {
      amount = static_cast<float>(amount - need * kUnit);
      need = 0;
    } else {
      skipped = 0;
      amount = static_cast<float>(amount - portion);
      need -= 1.0;
    }
    ship = NextFleetShip(ship);
  }
}

constexpr double kQuarterRation = 0.25;
constexpr double kHalfRation = 0.5;

// Stock for a week or less of the daily ration: a quarter; for a fortnight
// or less: a half; otherwise the whole ration.
double RationShare(uint64_t stock, uint64_t daily) {
  if (stock <= 7 * daily) return kQuarterRation;
  if (stock <= 14 * daily) return kHalfRation;
  return 1.0;
}

bool Carries(const OriginalShip* ship, uint32_t commodity) { return ship->cargoAmounts[commodity] > 0; }

uint32_t Persons(const OriginalShip* ship) { return static_cast<uint32_t>(ship->personCount); }

}  // namespace

void RequestWantMovieOnce(uint16_t bit, const char* path) {
  if ((og_alias_g_fleetSupplyCrisisFlags & bit) != 0) return;
  RequestOriginalQueuedMovie(path, 0, 0, nullptr, 0);
  og_alias_g_fleetSupplyCrisisFlags |= bit;
}

int32_t UpdateOriginalFleetFoodSupplyTick() {
  uint64_t total = FleetUnits(kCargoFood);
  ForEachPlayerFleetShip([&](OriginalShip* ship) {
    uint64_t need = uint64_t{g_fleetFoodRationRate[0]} * Persons(ship);
    if (need > total) {
      if (ship->waterCounter != 0 && ship->provisionCounter != 0) ++ship->foodCounter;
      ship->cargoAmounts[kCargoFood] = 0;
    } else if (need != 0) {
      double share = RationShare(total, need);
      if (share == kQuarterRation) RequestWantMovieOnce(kCrisisQuarterRation, kMovieFoodOut);
      if (share == kHalfRation) og_alias_g_fleetSupplyCrisisFlags |= kCrisisHalfRation;
      DrawFromFleet(kCargoFood, static_cast<double>(need) * share, kUnit);
    }
  });
  return 1;
}

int32_t UpdateOriginalFleetFreshWaterSupplyTick() {
  uint64_t fruit = FleetUnits(kCargoFruit);
  bool noFoodNoLivestock = FleetUnits(kCargoFood) == 0 && FleetUnits(kCargoLivestock) == 0;
  uint32_t ration = og_alias_g_freshWaterRationPerHead;
  ForEachPlayerFleetShip([&](OriginalShip* ship) {
    bool otherFood = Carries(ship, kCargoFood) || Carries(ship, kCargoLivestock);
    uint64_t need = uint64_t{Persons(ship)} * (otherFood ? ration : 10);
    uint64_t full = uint64_t{ration} * Persons(ship);
    if (fruit < need) {
      if (noFoodNoLivestock) RequestWantMovieOnce(kCrisisNoFreshFood, kMovieFreshOut);
      ++ship->waterCounter;
      ship->cargoAmounts[kCargoFruit] = 0;
    } else {
      DrawFromFleet(kCargoFruit, static_cast<double>(need) * RationShare(fruit, full), kUnit);
    }
  });
  return 1;
}

int32_t UpdateOriginalFleetProvisionReserves() {
  uint64_t stock = FleetUnits(kCargoLivestock);
  uint32_t ration = og_alias_g_fleetLivestockRationRate;
  uint64_t persons = 0;
  ForEachPlayerFleetShip([&](OriginalShip* ship) {
    if (Carries(ship, kCargoLivestock)) persons += Persons(ship);
  });
  uint64_t a = ration * persons;
  int32_t& score = og_alias_g_playerGoldBalance;
  if (stock != 0) {
    auto within = [&](uint64_t low, uint64_t high) { return low * a <= stock && stock <= high * a; };
    if (within(7, 14) && score <= 0)
      score += 1;
    else if (within(14, 21) && score <= 1)
      score += 2;
    else if (within(21, 28) && score <= 2)
      score += 3;
    else if (within(28, 35) && score <= 3)
      score += 4;
    else if (within(28, 35) && score <= 4)
      score += 5;
  }
  ForEachPlayerFleetShip([&](OriginalShip* ship) {
    bool otherFood = Carries(ship, kCargoFood) || Carries(ship, kCargoFruit);
    uint64_t need = uint64_t{Persons(ship)} * (otherFood ? ration : 10);
    if (stock < need) {
      ++ship->provisionCounter;
      ship->cargoAmounts[kCargoLivestock] = 0;
    } else {
      DrawFromFleet(kCargoLivestock, static_cast<double>(need), ration * kUnit);
    }
  });
  return 1;
}

int32_t UpdateOriginalFleetRumSupply() {
  uint64_t rum = FleetUnits(kCargoRum);
  uint32_t ration = og_alias_g_fleetRumRationRate;
  ForEachPlayerFleetShip([&](OriginalShip* ship) {
    uint64_t need = uint64_t{Persons(ship)} * ration;
    if (rum < need) {
      if (++ship->rumCounter == 1) RequestWantMovieOnce(kCrisisNoRum, kMovieRumOut);
      ship->cargoAmounts[kCargoRum] = 0;
    } else {
      DrawFromFleet(kCargoRum, static_cast<double>(need), ration * kUnit);
    }
  });
  return 1;
}
