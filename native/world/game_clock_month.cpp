// The month's and the year's ends: damage files, next month's wind, the
// re-arming of town-stationed ships, recruit regrowth and the quarterly
// awareness drop; governors, prizes and relations at the year's change.
#include <cstring>

#include "entity/entity.h"
#include "runtime/image_vars.h"
#include "world/economy_tables.h"
#include "world/game_clock.h"
#include "world/image_vars.h"
#include "world/town_records.h"

namespace {

constexpr uint8_t kNovember = 10;

// The cap's growth: the first cap x 0.01 x k (k from 10) that reaches 1.0,
// rounded to single precision.
float RecruitGrowth(uint16_t cap) {
  // Kept: 0.01 is the single-precision value, widened (0.0099999998).
  const double hundredth = static_cast<double>(g_constHundredthFloat);
  double growth = 0.0;
  for (uint32_t k = 10; (growth = cap * hundredth * k) < 1.0; ++k) {}
  return static_cast<float>(growth);
}

// Kept: the growth is not clamped to the cap.
void Regrow(uint16_t& available, uint16_t cap) {
  if (cap == 0) return;
  float grown = static_cast<float>(available) + RecruitGrowth(cap);
  available = static_cast<uint16_t>(static_cast<int32_t>(grown));
}

void RunMonthlyTownStep(uint8_t endingMonth) {
  for (uint32_t town = 0; town < kCaribbeanTownCount; ++town) {
    OriginalTownRecord& record = g_townRecords[town];
    if (record.recruitTotal != 0 && record.marineCap > record.availableMarines) {
      Regrow(record.availableMarines, record.marineCap);
      Regrow(record.availableGunners, record.gunnerCap);
      Regrow(record.availableSailors, record.sailorCap);
    }
    if (endingMonth == kNovember) record.tradeArrivals = 0;
  }
  if (endingMonth != 3 && endingMonth != 6 && endingMonth != 9) return;
  for (uint32_t town = 0; town < kCaribbeanTownCount; ++town)
    if (g_townRecords[town].awareness > 0) --g_townRecords[town].awareness;
}

void RearmTownStationedShips() {
  if (WorldSteps().rearmStationedShip == nullptr) return;
  auto* ship = static_cast<OriginalShip*>(og_alias_g_activeShipHead);
  for (uint32_t i = 0; ship != nullptr && i < og_alias_g_activeShipCount; ++i) {
    auto* next = static_cast<OriginalShip*>(ship->header.classNext);
    if ((ship->header.flags & kEntityFullRate) == 0 && ship->fleetRole == 1) WorldSteps().rearmStationedShip(ship);
    ship = next;
  }
}

// Mended: an office number outside the table (saved data) pays nothing.
void PayGovernorPrizes() {
  constexpr uint32_t kOffices = sizeof g_governorPrizeTable / sizeof g_governorPrizeTable[0] / 2;
  for (uint32_t town = 0; town < kCaribbeanTownCount; ++town) {
    int32_t office;
    std::memcpy(&office, g_townGovernorGiftChoices + town * sizeof office, sizeof office);
    if (office == -1) continue;
    if (office < 0 || static_cast<uint32_t>(office) >= kOffices) continue;
    DepositOriginalPlunderToFlagship(static_cast<float>(g_governorPrizeTable[office * 2]));
  }
}

}  // namespace

// Mended: a month byte outside 0-11 (saved data) reads December's length
// rather than past the table.
uint8_t OriginalCurrentMonthDayCount() {
  return g_monthTable[g_currentDate.month < 12 ? g_currentDate.month : 11].dayCount;
}

void RunOriginalWorldMonthEnd() {
  if (WorldSteps().syncDamageFiles != nullptr) WorldSteps().syncDamageFiles();
  uint8_t days = OriginalCurrentMonthDayCount();
  og_pack_g_gameClockDay.day = static_cast<uint8_t>(og_pack_g_gameClockDay.day - days);
  og_pack_g_trialMirrorDay.day = static_cast<uint8_t>(og_pack_g_trialMirrorDay.day - days);
  if (WorldSteps().selectWindBank != nullptr)
    g_targetWindBank = WorldSteps().selectWindBank(static_cast<uint8_t>((g_currentDate.month + 1) % 12));
  RearmTownStationedShips();
  RunMonthlyTownStep(g_currentDate.month);
  ++g_currentDate.month;
  ++og_pack_g_trialMirrorYear.month;
}

// The governors are carried over under the ending year; prizes and
// relations belong to the new one.
void RunOriginalWorldYearEnd() {
  for (uint32_t town = 0; town < kCaribbeanTownCount; ++town)
    if (g_townRecords[town].population != 0) RefreshOriginalEconomyRecordSlot(nullptr, town);
  g_currentDate.month = static_cast<uint8_t>(g_currentDate.month - 12);
  ++g_currentDate.year;
  og_pack_g_trialMirrorYear.month = static_cast<uint8_t>(og_pack_g_trialMirrorYear.month - 12);
  ++og_pack_g_trialMirrorYear.year;
  PayGovernorPrizes();
  if (WorldSteps().loadRelations != nullptr) WorldSteps().loadRelations("Data/Econ/AtWar.txt", g_currentDate.year);
}

int32_t g_governorPrizeTable[40] = {
    12500, 1600, 10000, 1500, 8000, 2500, 5000, 2000, 4000, 1000,  // offices 0-4
    3000,  500,  2000,  400,  1000, 300,  500,  200,  100,  100,   // 5-9
    200,   50,   150,   80,   75,   125,  300,  10,   10,   250,   // 10-14
    60,    30,   110,   90,   1000, 10,   750,  60,   400,  25,    // 15-19
};
