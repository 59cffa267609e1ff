#include "frontend/starting_ship.h"

#include <cstring>

#include "entity/entity.h"
#include "runtime/format.h"
#include "runtime/random.h"
#include "shell/image_vars.h"
#include "ships/image_vars.h"
#include "town/unit.h"
#include "world/image_vars.h"
#include "world/officer_names.h"

namespace {

constexpr uint32_t kOfficerUnitType = 16;
constexpr uint8_t kOfficerVariant = 25;
constexpr uint32_t kSkillCount = 5;
constexpr uint32_t kFullRate = 0x2000000;
constexpr uint32_t kViewCaribbeanMap = 0x1;
constexpr uint32_t kWaitingActionFlags = 8;
constexpr int32_t kWaitingActionKind = 24;
constexpr uint32_t kShotUnitsPerTon = 2048;

void StockStartingShip(OriginalShip* ship) {
  ship->shipGold = og_alias_g_startingShipGold;
  AdjustOriginalShipAttributeValue(ship, 0, 12.0f);
  AdjustOriginalShipAttributeValue(ship, 1, 1.0f);
  AdjustOriginalShipAttributeValue(ship, 5, 0.0f);
  AdjustOriginalShipAttributeValue(ship, 6, 0.0f);
  AddOriginalCargoUnitsToTotals(ship, og_alias_g_startingAmmunitionUnits);
  ship->smallArmsD = ship->shotUnits / kShotUnitsPerTon;
  AddOriginalShipQuantity4dc(ship, og_alias_g_startingCannonsCount);
  AddOriginalShipQuantity498(ship, og_alias_g_startingSailorsCount);
  AddOriginalShipQuantity49c(ship, og_alias_g_startingGunnersCount);
  AddOriginalShipQuantity4a0(ship, og_alias_g_startingMarinesCount);
}

}  // namespace

void AddOriginalNewOfficer(OriginalShip* ship, uint8_t (*drawPortrait)()) {
  OriginalRecruitProfileBytes profile{};
  const char* surname = OriginalOfficerSurname(static_cast<uint32_t>(OriginalRand()) % kOfficerSurnameRows, 0);
  const char* first = OriginalOfficerFirstName(static_cast<uint32_t>(OriginalRand()) % kOfficerFirstNameRows, 0);
  OriginalSnprintf(profile.name, sizeof profile.name, "%s %s", first, surname);
  for (uint32_t i = 0; i < kSkillCount; ++i)
    profile.attributes[1 + i] = static_cast<uint8_t>(static_cast<uint32_t>(OriginalRand()) % 5 + 5);
  profile.attributes[1 + kSkillCount] = drawPortrait();
  OriginalUnit* unit = CreateOriginalUnitFromProfile(kOfficerUnitType, static_cast<int32_t>(ship->header.x),
                                                     static_cast<int32_t>(ship->header.y), kOfficerVariant, 0,
                                                     kAllegiancePlayer, &profile);
  if (unit != nullptr) AttachOriginalUnitToShipRoster(ship, unit);
}

void ReleaseOriginalPlayerFleet() {
  for (OriginalShip* old = OriginalPrimaryShip(); old != nullptr && (old->header.flags & kEntityReleased) == 0;
       old = OriginalPrimaryShip())
    ReleaseOriginalEntity(&old->header);
}

void BerthOriginalNewFlagship(OriginalShip* ship) {
  ship->header.flags |= kFullRate;
  SetOriginalFleetFlag400(ship);
  ship->header.viewMask |= kViewCaribbeanMap;
  AddOriginalShipCallbackAction(ship, kWaitingActionFlags, 1, RunOriginalShipAction004c1b50, kWaitingActionKind);
  RefreshOriginalShipPresentationState(ship);
}

int32_t InitializeOriginalNewGameStartingShip(const uint8_t* record) {
  ReleaseOriginalPlayerFleet();
  OriginalShip* ship = CreateOriginalShip(record[kStartupFlagshipClassOffset], kAllegiancePlayer);
  SetOriginalPrimaryShip(ship);
  if (ship == nullptr) return 1;
  memcpy(ship->shipName, record + kStartupFlagshipNameOffset, sizeof ship->shipName);
  ship->shipName[sizeof ship->shipName - 1] = 0;
  for (uint32_t i = 0; i < kStartingOfficers; ++i) AddOriginalNewOfficer(ship, PickOriginalOfficerPortrait);
  SelectOriginalShipRosterFlag1ByAttributes(ship);
  StockStartingShip(ship);
  uint8_t town = record[kStartupStartTownOffset];
  ship->spawnTown = ship->destinationTown = town;
  SetOriginalShipSpawnPosition(ship, town);
  BerthOriginalNewFlagship(ship);
  return 1;
}
