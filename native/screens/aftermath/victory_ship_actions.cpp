// What becomes of a listed beaten ship: its crew killed (the marked men
// join the fleet through the record), the ship secured into the fleet with
// a prize mark, or sunk with the marked goods and arms taken off first; and
// the checks both the sidebar and the sea-pillage panel make before they
// secure.
#include <cstring>

#include "entity/entity.h"
#include "gfx/ui_root_window.h"
#include "runtime/math_entries.h"
#include "screens/aftermath/image_vars.h"
#include "screens/aftermath/victory_cargo_rows.h"
#include "screens/aftermath/victory_sidebar.h"
#include "screens/aftermath/victory_view.h"
#include "screens/battle/image_vars.h"
#include "shell/movie_queue.h"
#include "ships/fleet.h"
#include "ships/fleet_supplies.h"
#include "ships/post_battle_share.h"
#include "ships/ship.h"
#include "ships/ship_roster.h"
#include "ships/ship_stores.h"
#include "world/fleet_walk.h"
#include "world/image_vars.h"
#include "world/post_battle_record.h"
#include "world/tuning_block.h"

float g_victoryPrizeCargoThreshold = 500.0f;

namespace {

constexpr uint32_t kRatesSingle = 0x10000, kRatesDual = 0x800000;
constexpr uint32_t kPrizeMark = 0x80000;
constexpr uint8_t kEnemyOfficer = 2, kPlayerOfficerA = 16, kPlayerOfficerB = 17;
constexpr int32_t kCommodities = 14;
constexpr double kStoredUnits = 2048.0;
constexpr const char* kRichPrizeMovie = "gfx/ad/cm/mcar.smk";
constexpr const char* kPoorPrizeMovie = "gfx/ad/cm/mnothing.smk";
constexpr const char* kNoOfficerMovie = "gfx/ad/sm/smnooff.smk";
constexpr const char* kNoCrewMovie = "gfx/ad/sm/smnocrew.smk";
constexpr const char* kSlaughterMovie = "gfx/ad/cm/mslaught.smk";

struct ScoreRates {
  uint32_t killed, taken;
};

ScoreRates RatesOf(const OriginalShip* ship) {
  uint32_t flags = ship->encounterFlags;
  if ((flags & kRatesSingle) == 0) return {og_alias_g_visitRowScoreRateNone, og_alias_g_visitCrewScoreRateNone};
  if ((flags & kRatesDual) == 0) return {og_alias_g_visitRowScoreRateSingle, og_alias_g_visitCrewScoreRateSingle};
  return {og_alias_g_visitRowScoreRateDual, og_alias_g_visitCrewScoreRateDual};
}

bool Listed(int32_t index) { return index >= 0 && index < g_victoryShipCount && index < kVictoryListedShips; }

int32_t RowCount() {
  return g_victoryCargoRowCount < kVictoryCargoRowSlots ? g_victoryCargoRowCount : kVictoryCargoRowSlots;
}

int32_t ListedCount() { return g_victoryShipCount < kVictoryListedShips ? g_victoryShipCount : kVictoryListedShips; }

uint32_t Whole(float t) {
  int32_t whole = OriginalFtolFromX87(t);
  return whole > 0 ? static_cast<uint32_t>(whole) : 0;
}

// Later ships' amounts move down one place with the ship list.
void DropColumn(OriginalVictoryCargoRow& row, int32_t index) {
  int32_t count = ListedCount();
  for (int32_t j = index; j + 1 < count; ++j) {
    row.aboard[j] = row.aboard[j + 1];
    row.taken[j] = row.taken[j + 1];
  }
  if (count > 0) row.aboard[count - 1] = row.taken[count - 1] = 0.0f;
}

// Mended: the row's total loses what the ship held whether or not some was
// marked, so the rows never count goods of a ship that has left the list.
void SettleRow(OriginalVictoryCargoRow& row, int32_t index, bool wholeShipToFleet) {
  float a = row.aboard[index], t = row.taken[index];
  row.takenTotal -= t;
  row.total -= a + t;
  row.fleetAmount += wholeShipToFleet ? a + t : t;
}

void DropShip(int32_t index) {
  int32_t count = ListedCount();
  for (int32_t j = index; j + 1 < count; ++j) g_visitSecuredShips[j] = g_visitSecuredShips[j + 1];
  if (count > 0) g_visitSecuredShips[count - 1] = nullptr;
}

void ShipLeftTheList() {
  if (g_victoryShipCount > 0) --g_victoryShipCount;
  if (g_victoryShipCount == 0) ActivateOriginalControlRoot(g_visitNoShipsRoot, kPlaceCentred);
}

void ReleaseEnemyOfficers(OriginalShip* ship) {
  for (uint32_t guard = 0; guard <= og_alias_g_unitListCount; ++guard) {
    OriginalUnit* officer = FindOriginalRosterUnit(ship, [](const OriginalUnit* u) { return u->unitType == kEnemyOfficer; });
    if (officer == nullptr) return;
    DetachOriginalUnitFromShipRoster(officer);
    ReleaseOriginalEntity(&officer->header);
  }
}

void KillCrewOf(OriginalShip* ship, int32_t kind, uint32_t count, OriginalPostBattleRecord* record) {
  switch (kind) {
    case kVictoryCargoSailors:
      ApplyOriginalShipField498Loss(ship, count);
      record->sailors += static_cast<int32_t>(count);
      return;
    case kVictoryCargoMarines:
      ApplyOriginalShipField4a0Loss(ship, count);
      record->marines += static_cast<int32_t>(count);
      return;
    default:
      ApplyOriginalShipField49cLoss(ship, count);
      record->gunners += static_cast<int32_t>(count);
      return;
  }
}

void AddMarked(OriginalPostBattleRecord* record, int32_t kind, float t) {
  if (kind >= 0 && kind < kCommodities) {
    record->goods[kind] += t;
    return;
  }
  auto whole = static_cast<int32_t>(Whole(t));
  switch (kind) {
    case kVictoryCargoPesos: record->gold += static_cast<uint32_t>(whole); return;
    case kVictoryCargoCannons: record->cannons += whole; return;
    case kVictoryCargoMuskets: record->muskets += whole; return;
    case kVictoryCargoPistols: record->pistols += whole; return;
    case kVictoryCargoGrenades: record->grenades += whole; return;
    case kVictoryCargoShot: record->shot += static_cast<float>(Whole(static_cast<float>(t * kStoredUnits))); return;
    default: return;
  }
}

double CargoValue(const OriginalShip* ship) {
  double value = 0.0;
  for (int32_t c = 0; c < kCommodities; ++c) value += double{ship->cargoAmounts[c]} * g_commodityBasePrices[c];
  return value;
}

bool SpareOfficer(const OriginalUnit* unit) {
  return (unit->unitType == kPlayerOfficerA || unit->unitType == kPlayerOfficerB) &&
         (unit->header.flags & kUnitCaptain) == 0;
}

// The deficit is lent one sailor a ship per pass by the fleet's ships that
// hold more than their own minimum. Mended: the passes end after one that
// lent nobody, and the ship gets what was lent, so a fleet that cannot make
// up the deficit leaves the ship short instead of looping for ever under
// the UI lock.
void TopUpSailors(OriginalShip* ship) {
  uint32_t minimum = OriginalVictoryShipMinimumCrew(ship);
  if (ship->sailorCount >= minimum) return;
  uint32_t deficit = minimum - ship->sailorCount, lent = 0;
  OriginalShip* flagship = OriginalPrimaryShip();
  for (uint32_t before = ~0u; deficit > 0 && flagship != nullptr && lent != before;) {
    before = lent;
    ForEachOriginalShipOfFleet(flagship, [&](OriginalShip* lender) {
      if (deficit == 0 || lender->sailorCount <= OriginalVictoryShipMinimumCrew(lender)) return;
      ApplyOriginalShipField498Loss(lender, 1);
      --deficit, ++lent;
    });
  }
  AddOriginalShipQuantity498(ship, lent);
}

void MoveSpareOfficerAboard(OriginalShip* prize) {
  OriginalShip* flagship = OriginalPrimaryShip();
  if (flagship == nullptr) return;
  OriginalUnit* found = nullptr;
  ForEachOriginalShipOfFleet(flagship, [&](OriginalShip* ship) {
    if (found == nullptr && ship != prize) found = FindOriginalRosterUnit(ship, SpareOfficer);
  });
  if (found == nullptr) return;
  DetachOriginalUnitFromShipRoster(found);
  AttachOriginalUnitToShipRoster(prize, found);
}

OriginalShip* FleetLeader() {
  OriginalShip* flagship = OriginalPrimaryShip();
  return flagship != nullptr ? OriginalFleetLeaderOf(flagship) : nullptr;
}

uint32_t Officers() {
  OriginalShip* leader = FleetLeader();
  return leader != nullptr ? CountOriginalVictoryEligibleShips(leader) : 0;
}

int64_t SpareSailors() { return SumOriginalFleetField498Overflow(OriginalPrimaryShip()); }

uint32_t FleetShips() {
  OriginalShip* leader = FleetLeader();
  return leader != nullptr ? CountOriginalFleetValidShips(leader) : 0;
}

// Negative for a ship with more sailors than it needs.
int64_t CrewNeed(const OriginalShip* ship) {
  if (ship == nullptr) return 0;
  return int64_t{OriginalVictoryShipMinimumCrew(ship)} - int64_t{ship->sailorCount};
}

void OpenMessage(OriginalUiRoot* root) { ActivateOriginalControlRoot(root, kPlaceCentred); }

// Mended: an action that leaves the list as it was would repeat for ever;
// the repetition stops as soon as the list does not shrink.
template <typename Action>
void RepeatOnFirstShip(Action action) {
  while (g_victoryShipCount > 0) {
    int32_t before = g_victoryShipCount;
    action();
    if (g_victoryShipCount >= before) return;
  }
}

bool SecureAll() {
  int32_t n = ListedCount();
  if (Officers() < static_cast<uint32_t>(n)) return OpenMessage(g_officerShortageRoot), false;
  int64_t need = 0;
  for (int32_t i = 0; i < n; ++i) need += CrewNeed(g_visitSecuredShips[i]);
  if (SpareSailors() < need) return OpenMessage(g_sailorShortageRoot), false;
  if (FleetShips() + static_cast<uint32_t>(n) >= kVictoryFleetShips) return OpenMessage(g_fleetFullRoot), false;
  RepeatOnFirstShip([] { SecureOriginalVictoryShip(0); });
  return true;
}

bool SecureOne() {
  int32_t index = g_victorySelectedShipIndex;
  if (!Listed(index)) return false;
  if (Officers() == 0) {
    RequestOriginalQueuedMovie(kNoOfficerMovie, 1, 1, nullptr, 0);
    return OpenMessage(g_officerShortageRoot), false;
  }
  if (SpareSailors() < CrewNeed(g_visitSecuredShips[index])) {
    RequestOriginalQueuedMovie(kNoCrewMovie, 1, 1, nullptr, 0);
    return OpenMessage(g_sailorShortageRoot), false;
  }
  if (FleetShips() >= kVictoryFleetShips) return OpenMessage(g_fleetFullRoot), false;
  SecureOriginalVictoryShip(index);
  return true;
}

bool HoldsCrew(const OriginalPostBattleRecord& record) {
  return record.sailors != 0 || record.marines != 0 || record.gunners != 0;
}

}  // namespace

uint32_t OriginalVictoryShipMinimumCrew(const OriginalShip* ship) {
  // A type outside the tuning table needs no crew.
  if (ship == nullptr || ship->shipType >= kShipTypeCount) return 0;
  return og_alias_g_shipConditionTierTable[ship->shipType].crewTier1;
}

void KillOriginalVictoryShipCrew(OriginalPostBattleRecord* record, int32_t index) {
  if (record == nullptr || !Listed(index)) return;
  OriginalShip* ship = g_visitSecuredShips[index];
  if (ship == nullptr) return;
  ScoreRates rates = RatesOf(ship);
  for (int32_t i = 0; i < RowCount(); ++i) {
    OriginalVictoryCargoRow& row = g_victoryCargoRows[i];
    if (row.kind != kVictoryCargoSailors && row.kind != kVictoryCargoMarines && row.kind != kVictoryCargoGunners)
      continue;
    float a = row.aboard[index], t = row.taken[index];
    uint32_t taken = Whole(t);
    KillCrewOf(ship, row.kind, taken, record);
    og_alias_g_visitScore += Whole(static_cast<float>(rates.killed * double{a})) / 4 +
                             Whole(static_cast<float>(rates.taken * double{t})) / 4;
    UpdateOriginalFleetMoraleFromSupplies(taken, 1);
    SettleRow(row, index, false);
    row.aboard[index] = row.taken[index] = 0.0f;
  }
  ApplyOriginalShipField498Loss(ship, ship->sailorCount);
  ApplyOriginalShipField4a0Loss(ship, ship->marineCount);
  ApplyOriginalShipField49cLoss(ship, ship->gunnerCount);
  ReleaseEnemyOfficers(ship);
}

void SecureOriginalVictoryShip(int32_t index) {
  if (!Listed(index)) return;
  OriginalShip* ship = g_visitSecuredShips[index];
  if (ship == nullptr) return;
  double value = CargoValue(ship);
  if (value > g_victoryPrizeCargoThreshold)
    RequestOriginalQueuedMovie(kRichPrizeMovie, 0, 1, nullptr, 0);
  else if (value < g_lowValueRatio)
    RequestOriginalQueuedMovie(kPoorPrizeMovie, 0, 1, nullptr, 0);
  uint32_t crew = ship->sailorCount + ship->gunnerCount + ship->marineCount;
  og_alias_g_visitScore += (crew * RatesOf(ship).taken) >> 2;
  UpdateOriginalFleetMoraleFromSupplies(crew, 1);
  TopUpSailors(ship);
  for (int32_t i = 0; i < RowCount(); ++i) {
    SettleRow(g_victoryCargoRows[i], index, true);
    DropColumn(g_victoryCargoRows[i], index);
  }
  DropShip(index);
  ReleaseEnemyOfficers(ship);
  if (OriginalShip* flagship = OriginalPrimaryShip()) AttachOriginalShipToFleet(ship, flagship);
  MoveSpareOfficerAboard(ship);
  ship->header.flags |= kPrizeMark;
  if (OriginalShip* leader = FleetLeader())
    if (OriginalUnit* officer = FindOriginalVictoryEligibleShip(leader)) AttachOriginalUnitToShipRoster(ship, officer);
  SelectOriginalShipRosterFlag1ByAttributes(ship);
  ShipLeftTheList();
}

void SinkOriginalVictoryShip(OriginalPostBattleRecord* record, int32_t index) {
  if (record == nullptr || !Listed(index)) return;
  OriginalShip* ship = g_visitSecuredShips[index];
  if (ship == nullptr) return;
  KillOriginalVictoryShipCrew(record, index);
  for (int32_t i = 0; i < RowCount(); ++i) {
    OriginalVictoryCargoRow& row = g_victoryCargoRows[i];
    if (row.kind < kVictoryCargoSailors || row.kind > kVictoryCargoGunners) AddMarked(record, row.kind, row.taken[index]);
    SettleRow(row, index, false);
    DropColumn(row, index);
  }
  DropShip(index);
  ReleaseOriginalEntity(&ship->header);
  ShipLeftTheList();
}

int SecureOriginalVictoryShipsByView() { return OriginalVictoryCargoSingleView() ? SecureOne() : SecureAll(); }

int ActOnOriginalVictoryCrews(int sink, int slaughterMovie) {
  bool one = OriginalVictoryCargoSingleView();
  if (one && !Listed(g_victorySelectedShipIndex)) return 0;
  OriginalPostBattleRecord record;
  ConstructOriginalPostBattleRecord(&record);
  if (one) {
    if (sink)
      SinkOriginalVictoryShip(&record, g_victorySelectedShipIndex);
    else
      KillOriginalVictoryShipCrew(&record, g_victorySelectedShipIndex);
  } else if (sink) {
    RepeatOnFirstShip([&] { SinkOriginalVictoryShip(&record, 0); });
  } else {
    for (int32_t i = 0; i < ListedCount(); ++i) KillOriginalVictoryShipCrew(&record, i);
    if (slaughterMovie && HoldsCrew(record)) RequestOriginalQueuedMovie(kSlaughterMovie, 0, 1, nullptr, 0);
  }
  OriginalFunction00421fd0(&record, OriginalPrimaryShip(), kPostBattleAllCategories, 0);
  OriginalFunction004204a0(&record, 0);
  OriginalFunction0041f990(&record);
  return 1;
}
