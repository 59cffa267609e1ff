#include "entity/entity.h"
#include "runtime/math_entries.h"
#include "world/fleet_gold.h"
#include "world/fleet_walk.h"
#include "world/image_vars.h"
#include "world/post_battle_record.h"
#include "world/tuning_block.h"

namespace {

constexpr uint8_t kUnitTypeOfficer = 16;
constexpr uint8_t kUnitTypeCaptain = 17;
constexpr int kSkillCount = 5;

// A weight of the tuning block applied as the fame does: (n x w) / 4.
int32_t Weighted(int32_t n, uint8_t weight) { return n * weight / 4; }

// Units keep their five skills behind the type byte of their profile.
int32_t SkillSum(const OriginalUnit* unit) {
  int32_t sum = 0;
  for (int i = 1; i <= kSkillCount; ++i) sum += unit->profileBytes[i];
  return sum;
}

int32_t CrewSum(int32_t marines, int32_t gunners, int32_t sailors) { return marines + gunners + sailors; }

// The officers of the roster. Mended: the walk stops after the roster's
// counted units, so a damaged roster link cannot loop for ever.
int32_t RosterOfficerFame(const OriginalShip* ship) {
  uint32_t bound = ship->officerCount + ship->prisonerCount + ship->passengerCount;
  int32_t fame = 0;
  auto* unit = EntityFromLink<OriginalUnit>(ship->rosterHead);
  for (uint32_t i = 0; i < bound && unit != nullptr; ++i, unit = EntityFromLink<OriginalUnit>(unit->rosterNext))
    if (unit->unitType == kUnitTypeOfficer || unit->unitType == kUnitTypeCaptain)
      fame += Weighted(SkillSum(unit), og_alias_g_fleetValueUnitWeight);
  return fame;
}

int32_t ShipFame(const OriginalShip* ship) {
  int32_t fame = Weighted(OriginalShipClassCapacityBase(ship->shipType), og_alias_g_fleetValueClassWeight);
  fame += Weighted(static_cast<int32_t>(CrewSum(ship->marineCount, ship->gunnerCount, ship->sailorCount)),
                   og_alias_g_fleetValueFieldSumWeight);
  fame += Weighted(static_cast<int32_t>(ship->cannonCount), og_alias_g_fleetValueField4dcWeight);
  return fame + RosterOfficerFame(ship);
}

int32_t DockFame() {
  const OriginalPostBattleRecord& dock = og_pack_g_dockBattleRecord.record;
  int32_t fame = Weighted(dock.cannons, og_alias_g_fleetValueField4dcWeight);
  fame += Weighted(CrewSum(dock.marines, dock.gunners, dock.sailors), og_alias_g_fleetValueFieldSumWeight);
  // Mended: the officer count may exceed the participants held; the walk
  // stops at the list's end.
  for (int32_t i = 0; i < dock.officers; ++i) {
    OriginalUnit* unit = QueryOriginalPostBattleParticipantListEntry(&dock, static_cast<uint32_t>(i));
    if (unit == nullptr) break;
    fame += Weighted(SkillSum(unit), og_alias_g_fleetValueUnitWeight);
  }
  return fame;
}

}  // namespace

void AggregateOriginalFleetValuation() {
  OriginalShip* flagship = OriginalPrimaryShip();
  if (flagship == nullptr) return;
  int64_t fame = OriginalFtolFromX87(og_alias_g_fleetTreasureValue);
  if ((flagship->header.flags & kEntityReleased) == 0) {
    uint32_t size = OriginalFleetSizeOf(flagship);
    OriginalShip* ship = flagship;
    for (uint32_t m = 0; m < size && ship != nullptr; ++m, ship = static_cast<OriginalShip*>(ship->fleetNext))
      fame += ShipFame(ship);
  }
  if ((flagship->header.flags & kShipInPort) != 0) fame += DockFame();
  fame += og_alias_g_playerCashOnHand / 100u;
  fame += static_cast<int64_t>(og_alias_g_playerScoreBonus) - og_alias_g_playerScoreCashOffset;
  og_alias_g_playerScoreTotal = fame < 0 ? 0 : static_cast<uint32_t>(fame);
}
