#include "world/port_wait.h"

#include <cmath>

#include "gfx/presentation_flags.h"
#include "runtime/image_vars.h"
#include "runtime/random.h"
#include "shell/view.h"
#include "world/fleet_walk.h"
#include "world/image_vars.h"
#include "world/town_records.h"
#include "world/world_services.h"

uint8_t g_shipClassMarkerWeights[kShipTypeWeightCount] = {250, 150, 100, 100, 50, 30, 0};
// Rows: infamy level 0-5; columns: status tier 0-5.
uint8_t g_townTrialChanceTable[kTrialLevels * kTrialTiers] = {
    0,  0,  0,  0,  0,  0,  //
    10, 5,  0,  0,  0,  0,  //
    15, 10, 5,  0,  0,  0,  //
    20, 15, 10, 5,  0,  0,  //
    25, 20, 15, 10, 0,  0,  //
    50, 25, 20, 15, 0,  0,
};
double g_townTrialChanceScale = 3.0;

namespace {

const OriginalGovernorYearRecord* CurrentGovernor(uint32_t town) {
  int32_t slot = OriginalTownYearSlot(town, g_currentDate.year);
  return slot < 0 ? nullptr : &g_governorRecords[slot];
}

// A letter of marque from the governor's nation exempts the fleet; the
// walk leaves the shared cursor on the last letter looked at.
bool HoldsLetterOfNation(int8_t nation) {
  auto* letter = reinterpret_cast<OriginalGovernorLetterRecord*>(uintptr_t{og_alias_g_letterHistoryListHead});
  for (uint32_t i = 0; i < og_alias_g_letterHistoryCount && letter != nullptr; ++i) {
    g_eventListCursor = letter;
    if (static_cast<int8_t>(letter->values[0]) == nation) return true;
    letter = static_cast<OriginalGovernorLetterRecord*>(letter->next);
  }
  return false;
}

uint32_t HarbourFee() {
  uint32_t sum = 0;
  ForEachPlayerFleetShip([&](OriginalShip* ship) {
    if (ship->shipType < kShipTypeWeightCount) sum += g_shipClassMarkerWeights[ship->shipType];
  });
  return sum / kHarbourFeeDivisor;
}

// Pesos are paid one by one while both the purse and the fee last.
int32_t PayFromDock(int32_t fee) {
  int32_t& dock = og_alias_g_dockGoldAmount;
  if (dock <= 0 || fee <= 0) return fee;
  int32_t taken = dock < fee ? dock : fee;
  dock -= taken;
  return fee - taken;
}

int32_t PayFromShip(OriginalShip* ship, int32_t fee) {
  if (ship->shipGold == 0 || fee <= 0) return fee;
  uint32_t taken = ship->shipGold < static_cast<uint32_t>(fee) ? ship->shipGold : static_cast<uint32_t>(fee);
  ship->shipGold -= taken;
  return fee - static_cast<int32_t>(taken);
}

bool BeforeOrOnDeadline() {
  int32_t year = g_currentDate.year;
  int32_t month = g_currentDate.month;
  int32_t day = og_alias_g_gameClockDay;
  if (year != og_alias_g_townTrialDeadlineYear) return year < og_alias_g_townTrialDeadlineYear;
  if (month != og_alias_g_townTrialDeadlineMonth) return month < og_alias_g_townTrialDeadlineMonth;
  return day <= og_alias_g_townTrialDeadlineDay;
}

}  // namespace

void UpdateOriginalFleetMarkerGroupAllotment() {
  int16_t town = og_alias_g_currentTownIndex;
  // Mended: no town (a negative index) has no harbour and no record to read.
  if (town < 0 || town > static_cast<int16_t>(kCaribbeanTownCount)) return;
  const OriginalGovernorYearRecord* governor = CurrentGovernor(static_cast<uint32_t>(town));
  if (governor != nullptr && HoldsLetterOfNation(static_cast<int8_t>(governor->nation))) return;
  auto fee = static_cast<int32_t>(HarbourFee());
  fee = PayFromDock(fee);
  ForEachPlayerFleetShip([&](OriginalShip* ship) { fee = PayFromShip(ship, fee); });
  if (fee > 0 && OriginalRand() % 6 == 1) --g_townRecords[town].standingAdjustment;
}

void StartOriginalTownTrialSequence() {
  int16_t town = og_alias_g_currentTownIndex;
  if (town < 0 || town >= static_cast<int16_t>(kCaribbeanTownCount) || g_townTrialPending != 0) return;
  if (BeforeOrOnDeadline()) return;
  const OriginalTownRecord& record = g_townRecords[town];
  const OriginalGovernorYearRecord* governor = CurrentGovernor(static_cast<uint32_t>(town));
  if (record.nation == kNationPirate || governor == nullptr || governor->topicKind == kGovernorTopicNoArrest || record.population == 0) return;
  uint32_t level = static_cast<uint32_t>(og_alias_g_visitScore) / kInfamyPerLevel;
  if (level > kTrialLevels - 1) level = kTrialLevels - 1;
  uint8_t tier = QueryOriginalTownStatusTier(static_cast<uint32_t>(town));
  double chance = g_townTrialChanceTable[level * kTrialTiers + tier];
  auto p = static_cast<int32_t>(std::sqrt(static_cast<double>(record.population)) * chance * g_townTrialChanceScale);
  if (p <= OriginalRand() % 100) return;
  g_townTrialPending = 1;
  g_trialArrivalReason = kTrialArrestedInPort;
  RequestOriginalViewById(kViewTrial);
}

void InvokeOriginalBoundedIndexHandler(uint32_t town) {
  if (static_cast<uint8_t>(town) < kCaribbeanTownCount && WorldShips().townScheduledReinforcements != nullptr)
    WorldShips().townScheduledReinforcements(town);
}
