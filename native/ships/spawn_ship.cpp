// The arriving town ship, a fleet's departure orders and crew losses over
// the player's fleet.
#include "ships/spawn_ship.h"

#include "entity/entity.h"
#include "runtime/random.h"
#include "ships/npc_ships.h"
#include "ships/ship.h"
#include "ships/ship_fire.h"
#include "ships/ship_setup.h"
#include "ships/ship_stores.h"
#include "ships/spawn_links.h"
#include "terrain/terrain_contact.h"
#include "world/town_records.h"

namespace {

constexpr uint32_t kMissionShip = 0x100;
constexpr uint32_t kOrderFlags = 8;
constexpr uint32_t kAppendBelowCurrent = 0xffffffff;
constexpr int32_t kStopKind = 22;
constexpr uint8_t kRoleArriving = 4;

void MarkArriving(OriginalShip* ship, const OriginalTownRecord* record, uint32_t town) {
  ship->header.x = static_cast<uint32_t>(record->worldX);
  ship->header.y = static_cast<uint32_t>(record->worldY);
  MarkOriginalNpcShip(ship, kRollArriving, kRoleArriving, town, kShipUnderWay);
  ship->shipGold = static_cast<uint32_t>(OriginalRand()) % 1000 + 50;
  ship->portDays = 0;
  ship->routeTradeWord = static_cast<float>(QueryOriginalShipClassTierCapacity(ship->shipTier, ship->shipType));
}

void Arm(OriginalShip* ship, const OriginalTownRecord* record) {
  SelectOriginalShipVisualState(ship);
  AddOriginalShipQuantity4dc(ship, RollOriginalExtendedUnitStatOutcome(kRollArriving, ship->shipType));
  AddOriginalShipQuantity498(ship, RollOriginalUnitAttributeTierPrimary(ship));
  AddOriginalShipQuantity49c(ship,
                             RollOriginalUnitStatCategoryOutcome(kRollArriving, ship->shipType) * ship->cannonCount);
  AddOriginalShipQuantity4a0(ship, RollOriginalUnitAttributeTierSecondary(ship));
  ship->smallArmsA = ship->marineCount;
  ship->smallArmsB = ship->smallArmsC = 0;
  uint8_t standing = static_cast<uint8_t>(record->governorStanding - record->standingAdjustment);
  ship->townStandingAlt = ship->townStanding = standing;
  ship->relationBytes[0] = 0;
  ResetOriginalShipSideVisualConditions(ship);
  ResetOriginalShipMarkerVisualConditions(ship);
  UpdateOriginalEntityActionCountFlags(ship);
  RefreshOriginalEntityTerrainContact(&ship->header);
}

}  // namespace

OriginalShip* AssembleOriginalArrivingTownShip(uint32_t town) {
  const OriginalTownRecord* record = FindOriginalTownRecord(town);
  if (record == nullptr) return nullptr;
  uint8_t nation = record->nation == kPirateNation ? kLocalNation : record->nation;
  OriginalShip* ship = CreateOriginalShip(RollOriginalWeightedShipClass(kRollArriving), nation);
  if (ship == nullptr) return nullptr;
  MarkArriving(ship, record, town);
  Arm(ship, record);
  // The officer roll is drawn again after every officer.
  for (uint32_t officers = 0; officers < RollOriginalShipOutcomeTier(ship); ++officers)
    AddOriginalNpcShipOfficer(ship, nation);
  AddOriginalShipCallbackAction(ship, kOrderFlags, kAppendBelowCurrent, RunOriginalShipAction004c4c70, kStopKind);
  UpdateOriginalUnitCargoCapacityRates(ship);
  SelectOriginalShipRosterFlag1ByAttributes(ship);
  RefreshOriginalShipPresentationState(ship);
  return ship;
}

// The stop goes in below the current action and runs first; the hold, added
// at the ship's base order depth before it, takes over when it completes.
void ScheduleOriginalFleetDepartureActions(OriginalShip* ship, int keep) {
  OriginalShip* leader = ship == nullptr ? nullptr : OriginalFleetLeaderOf(ship);
  if (leader == nullptr) return;
  uint32_t count = OriginalFleetMemberCount(leader);
  OriginalShip* member = leader;
  for (uint32_t i = 0; i < count && member != nullptr; ++i) {
    if (!keep) {
      uint32_t depth = static_cast<uint32_t>(reinterpret_cast<uintptr_t>(member->header.actionRoot.callback));
      AddOriginalShipCallbackAction(member, kOrderFlags, depth, RunOriginalShipAction004c5840, 0);
    }
    member->sailCurrent = 0;
    member->header.flags |= kMissionShip;
    AddOriginalShipCallbackAction(member, kOrderFlags, kAppendBelowCurrent, RunOriginalShipAction004c4c70, 0);
    member = static_cast<OriginalShip*>(member->fleetNext);
  }
}

namespace {

uint32_t CrewOf(const OriginalShip* ship, uint32_t category) {
  return category == 0 ? ship->marineCount : category == 1 ? ship->sailorCount : ship->gunnerCount;
}

void TakeOne(OriginalShip* ship, uint32_t category) {
  if (category == 0)
    ApplyOriginalShipField4a0Loss(ship, 1);
  else if (category == 1)
    ApplyOriginalShipField498Loss(ship, 1);
  else
    ApplyOriginalShipField49cLoss(ship, 1);
}

}  // namespace

void ConsumeOriginalFleetRecruitSupplies(uint32_t amount, uint32_t category) {
  OriginalShip* flagship = OriginalPrimaryShip();
  if (flagship == nullptr || category > 2) return;
  uint32_t members = OriginalFleetSizeOf(flagship);
  while (amount != 0) {
    uint32_t taken = 0;
    OriginalShip* ship = flagship;
    for (uint32_t i = 0; i < members && ship != nullptr && amount != 0; ++i) {
      if (CrewOf(ship, category) != 0) TakeOne(ship, category), --amount, ++taken;
      ship = static_cast<OriginalShip*>(ship->fleetNext);
    }
    if (taken == 0) return;
  }
}
