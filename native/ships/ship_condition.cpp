#include "ships/ship_condition.h"

#include <algorithm>

#include "entity/entity.h"
#include "runtime/format.h"
#include "runtime/strings.h"
#include "shell/movie_queue.h"
#include "ships/motion_tuning.h"
#include "ships/ship.h"
#include "ships/ship_scene_services.h"
#include "world/image_vars.h"

namespace {

constexpr uint8_t kTypeFive = 5;
constexpr uint32_t kTypeRows = 5;        // types 0-4: 4 tiers x 7 entries each
constexpr uint32_t kRowLength = 7;
constexpr uint32_t kTypeFiveRowLength = 5;
constexpr uint8_t kBoatSinkingBelow = 100;
constexpr int32_t kBoatCountdown = 150;
constexpr uint8_t kBlowAt = 32;
constexpr uint8_t kDefaultMasts[] = {3, 3, 3, 2, 3, 1};
constexpr uint8_t kDefaultSides[] = {6, 6, 6, 6, 6, 4};
constexpr uint32_t kTypeFiveSides[] = {0, 1, 4, 5};

// A tuning divisor that "data/normal.dat" left at 0 keeps the built-in value.
uint32_t Divisor(uint8_t tuned, uint8_t builtIn) { return tuned != 0 ? tuned : builtIn; }

uint32_t MastCount(uint8_t type) { return std::min<uint32_t>(3, Divisor(og_alias_g_shipMastCountByClass[type], kDefaultMasts[type])); }
uint32_t SideCount(uint8_t type) { return std::min<uint32_t>(6, Divisor(og_alias_g_shipClassPartCount[type], kDefaultSides[type])); }

uint8_t MastSummary(const OriginalShip* ship) {
  uint32_t count = MastCount(ship->shipType), sum = 0;
  // A two-master counts the main and fore masts, a one-master the main mast.
  uint32_t first = count == 3 ? 0 : 1;
  for (uint32_t i = 0; i < count && first + i < 3; ++i) sum += ship->mastGroups[first + i].condition;
  return static_cast<uint8_t>(sum / count);
}

void Rearm(OriginalShipSideGroup& side) {
  if (side.cannons == 0) {
    side.gunnersPerCannon = 0;
    side.firepower = 0;
    return;
  }
  side.gunnersPerCannon = static_cast<uint8_t>(std::max(1, side.gunners / side.cannons));
  side.firepower = std::min(side.cannons, side.gunners) * static_cast<int32_t>(og_alias_g_shipGunValueScale);
}

void Wreck(OriginalShip* ship, OriginalShipSideGroup& side) {
  ship->cannonCount -= side.cannons;
  ship->gunnerCount -= side.gunners;
  ship->personCount -= side.gunners;
  ship->loadTotal -= side.gunners * static_cast<uint32_t>(og_alias_g_crewUnitCostScalar) +
                     side.cannons * static_cast<uint32_t>(og_alias_g_shipGunUnitCost);
  side.cannons = 0;
  side.gunners = 0;
  side.firepower = 0;
  if (ship->shipType == kTypeFive) side.gunnersPerCannon = 0;
}

// The side sum over the counted groups; wrecks those worn down.
uint32_t SumSides(OriginalShip* ship, uint32_t* wrecked) {
  uint32_t sum = 0, count = SideCount(ship->shipType);
  if (ship->shipType == kTypeFive) count = 4;
  for (uint32_t i = 0; i < count; ++i) {
    OriginalShipSideGroup& side = ship->sideGroups[ship->shipType == kTypeFive ? kTypeFiveSides[i] : i];
    sum += side.condition;
    if (side.condition > og_alias_g_minShipSideCondition) {
      Rearm(side);
    } else {
      Wreck(ship, side);
      ++*wrecked;
    }
  }
  return sum;
}

bool Crewless(const OriginalShip* ship) {
  return ship->sailorCount == 0 && ship->marineCount == 0 && ship->gunnerCount == 0 && ship->officerCount == 0;
}

}  // namespace

int32_t OriginalSinkingCountdown(uint8_t shipType, uint8_t crewTier, uint32_t wrecked) {
  if (crewTier > 3) return -1;
  if (shipType < kTypeFive) {
    if (wrecked >= kRowLength) return -1;
    return og_alias_g_shipConditionThresholds[shipType * 4 * kRowLength + crewTier * kRowLength + wrecked];
  }
  if (shipType != kTypeFive || wrecked >= kTypeFiveRowLength) return -1;
  return og_alias_g_shipConditionThresholds[kTypeRows * 4 * kRowLength + crewTier * kTypeFiveRowLength + wrecked];
}

void UpdateOriginalShipCondition(OriginalShip* ship) {
  if (ship == nullptr) return;
  uint8_t before = ship->overallCondition;
  if (ship->shipType == kShipTypeRowingBoat) {
    ship->overallCondition = ship->sideCondition;
    LowerOriginalShipConditionIndicator(ship, ship->sideCondition < kBoatSinkingBelow ? kBoatCountdown : -1);
  } else if (ship->shipType <= kTypeFive) {
    ship->mastCondition = MastSummary(ship);
    uint32_t wrecked = 0;
    uint32_t sum = SumSides(ship, &wrecked);
    if (wrecked != 0 && (ship->header.flags & kShipSinkingAnnounced) == 0)
      RequestOriginalQueuedMovie(ship->header.allegiance == kAllegiancePlayer ? "gfx/ad/sm/smsink.smk"
                                                                              : "gfx/ad/sm/smdown.smk",
                                 0, 1, nullptr, 0);
    LowerOriginalShipConditionIndicator(ship, OriginalSinkingCountdown(ship->shipType, ship->crewTier, wrecked));
    ship->sideCondition = static_cast<uint8_t>(sum / SideCount(ship->shipType));
    ship->overallCondition = static_cast<uint8_t>((ship->mastCondition + ship->sideCondition) / 2);
    if (ship->header.allegiance == kAllegiancePlayer && before > kBlowAt && ship->overallCondition <= kBlowAt)
      RequestOriginalQueuedMovie("gfx/ad/sm/blow.smk", 0, 1, nullptr, 0);
  }
  if (Crewless(ship)) ApplyOriginalShipFlag40Transition(ship);
}

void LowerOriginalShipConditionIndicator(OriginalShip* ship, int32_t countdown) {
  if (ship == nullptr || static_cast<uint32_t>(countdown) >= static_cast<uint32_t>(ship->battleSlot)) return;
  ship->battleSlot = countdown;
  if ((ship->header.flags & kShipSinkingAnnounced) != 0) return;
  // Mended: the name is read within its field and the message formatted
  // within its buffer.
  char name[sizeof ship->shipName + 1];
  CopyFieldText(name, sizeof name, ship->shipName, sizeof ship->shipName);
  char text[128];
  OriginalSnprintf(text, sizeof text, "%s is sinking.", name);
  AppendShipBattleMessage(text, &ship->header);
  ship->statusMode = kStatusSinking;
  ship->header.flags |= kShipSinkingAnnounced;
}
