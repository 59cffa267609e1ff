// The crew morale model: its state, the day, the warnings and the
// ultimatum, the company's changes and the encounters. Sums of men and
// supplies are taken in 64 bits, so no count from a loaded state can wrap.
#include "extras/crew_morale.h"

#include <cmath>
#include <cstring>

namespace {

constexpr int32_t kInitialLoyalty = 7500;
constexpr int32_t kInitialCaptain = 5000;
constexpr uint8_t kAllWarningsArmed = 7;
constexpr int32_t kMinimumLegacyPercent = 65;
constexpr int32_t kWellProvisioned = 7500;
constexpr int32_t kUltimatumLevel = 2000;
constexpr int32_t kUltimatumEndLevel = 3000;
constexpr int32_t kRearmMargin = 500;
constexpr int32_t kLargestFall = -300, kLargestRise = 400;
constexpr int32_t kLargestShock = 1200;
constexpr int32_t kVictoryCap = 8000, kVictoryDailyBonus = 300;
constexpr uint32_t kSupplies = 3;
constexpr uint32_t kMostFoodDays = 9999;
constexpr int32_t kWithdrawnRecruitPercent = 60;

// level (bp), its warning bit
constexpr struct {
  int32_t level;
  uint8_t bit;
} kWarnings[] = {{5000, 1}, {3500, 2}, {2000, 4}};

CrewMoraleState InitialState() {
  CrewMoraleState s{};
  s.version = kCrewMoraleStateVersion;
  s.loyalty = kInitialLoyalty;
  s.quality = kCrewMoraleFullBasisPoints;
  s.provisionRatio = kCrewMoraleUnobserved;
  s.armedWarnings = kAllWarningsArmed;
  return s;
}

CrewMoraleState s_morale = InitialState();
int32_t s_captainBasisPoints = kInitialCaptain;
// The day report of the day being provisioned.
int s_reporting;
uint32_t s_reportingDay;
uint64_t s_demand[kSupplies];
uint64_t s_delivered[kSupplies];
CrewMoraleFleetFood s_fleetFood;

// Where the state would be handed to the game's older morale; nothing in
// this edition.
void publish_legacy() {}

int32_t Clamp(int64_t v, int64_t lo, int64_t hi) { return static_cast<int32_t>(v < lo ? lo : v > hi ? hi : v); }

// Halves away from zero.
int64_t RoundedDivide(int64_t n, int64_t d) { return n >= 0 ? (n + d / 2) / d : -((d / 2 - n) / d); }

uint64_t DepositSum(const CrewMoraleState& s) {
  uint64_t sum = 0;
  for (uint32_t deposit : s.dockDeposits) sum += deposit;
  return sum;
}

// Men not at the dock; 0 when the deposits already take the whole company.
uint64_t MenAboard() {
  uint64_t deposits = DepositSum(s_morale);
  return s_morale.companyCount > deposits ? s_morale.companyCount - deposits : 0;
}

void RunWarnings(int32_t old) {
  CrewMoraleState& s = s_morale;
  for (const auto& w : kWarnings) {
    auto warning = static_cast<uint8_t>(w.level / 100);
    if (old > w.level && w.level >= s.loyalty && (s.armedWarnings & w.bit) != 0) {
      if (s.pendingWarning == 0 || warning < s.pendingWarning) s.pendingWarning = warning;
      s.armedWarnings = static_cast<uint8_t>(s.armedWarnings & ~w.bit);
    }
    if (s.loyalty >= w.level + kRearmMargin) s.armedWarnings |= w.bit;
  }
  if (s.loyalty <= kUltimatumLevel && !s.ultimatumOn)
    s.ultimatumOn = 1, s.ultimatumBadDays = 0, s.pendingWarning = kWarnings[2].level / 100;
}

void SetLoyalty(int32_t loyalty) {
  int32_t old = s_morale.loyalty;
  s_morale.loyalty = loyalty;
  RunWarnings(old);
}

// The target of captain, quality and provisions, the sum the daily step and
// the victory cap share.
int32_t CaptainAndQuality() {
  return (s_captainBasisPoints * 8 + 50) / 100 + 6500 + (s_morale.quality * 7 + 50) / 100;
}

void Shock(uint32_t company, uint32_t lost) {
  if (lost > company) lost = company;
  uint64_t shock = (static_cast<uint64_t>(lost) * 3000 + company / 2) / company;
  if (shock > kLargestShock) shock = kLargestShock;
  auto amount = static_cast<int32_t>(shock);
  SetLoyalty(amount < s_morale.loyalty ? s_morale.loyalty - amount : 0);
}

int32_t ProvisionRatio(int fullySupplied) {
  if (fullySupplied) return kCrewMoraleFullBasisPoints;
  uint64_t best = 0;
  for (uint32_t s = 0; s < kSupplies; ++s) {
    if (s_demand[s] == 0) continue;
    // The delivery never exceeds the demand, so the ratio stays in 0..10000.
    uint64_t ratio = static_cast<uint64_t>((static_cast<unsigned __int128>(s_delivered[s]) * 10000 + s_demand[s] / 2) /
                                           s_demand[s]);
    if (ratio > best) best = ratio;
  }
  return static_cast<int32_t>(best);
}

int32_t DailyStep(int32_t provision) {
  int32_t target = CaptainAndQuality() - ((kCrewMoraleFullBasisPoints - provision) * 80) / 100;
  if (target < 0) target = 0;
  int32_t difference = target - s_morale.loyalty;
  auto step = static_cast<int32_t>(RoundedDivide(difference, 4));
  if (difference != 0 && step == 0) step = difference > 0 ? 1 : -1;
  step = Clamp(step, kLargestFall, kLargestRise);
  if ((difference >= 0 && step > difference) || (difference < 0 && step < difference)) step = difference;
  return step;
}

void StepUltimatum(bool wasOn, int32_t step, int32_t provision) {
  CrewMoraleState& s = s_morale;
  if (!s.ultimatumOn) return;
  bool bad = step <= 0;
  if (s.loyalty >= kUltimatumEndLevel && (!bad || provision >= kWellProvisioned)) {
    s.ultimatumOn = 0, s.ultimatumBadDays = 0, s.mutinyDue = 0;
    return;
  }
  if (wasOn && s.loyalty <= kUltimatumLevel) {
    if (bad && s.ultimatumBadDays < kCrewMoraleUltimatumDays) ++s.ultimatumBadDays;
    if (!bad && s.ultimatumBadDays > 0) --s.ultimatumBadDays;
  } else if (s.loyalty > kUltimatumLevel && !bad && s.ultimatumBadDays > 0) {
    --s.ultimatumBadDays;
  }
  if (s.ultimatumBadDays == kCrewMoraleUltimatumDays && s.loyalty <= kUltimatumLevel && bad) s.mutinyDue = 1;
  // Mended: a due mutiny lasts only while the ultimatum holds seven bad
  // days; a flag kept after a good day or the ultimatum's end made a state
  // the validator refuses, so a saved state could never be loaded again.
  if (s.ultimatumBadDays < kCrewMoraleUltimatumDays) s.mutinyDue = 0;
}

bool InRange(int64_t v, int64_t lo, int64_t hi) { return v >= lo && v <= hi; }

bool IsFlag(uint8_t v) { return v <= 1; }

bool RangesHold(const CrewMoraleState& s) {
  return s.version == kCrewMoraleStateVersion && InRange(s.loyalty, 0, kCrewMoraleFullBasisPoints) &&
         InRange(s.quality, 0, kCrewMoraleFullBasisPoints) && s.lastDay <= kCrewMoraleLastDayIdentity &&
         s.victoryDay <= s.lastDay && InRange(s.provisionRatio, kCrewMoraleUnobserved, kCrewMoraleFullBasisPoints) &&
         InRange(s.lastChange, kLargestFall, kLargestRise) && s.victoryBonus <= kVictoryDailyBonus &&
         IsFlag(s.dayRecorded) && IsFlag(s.victoryRecorded) && IsFlag(s.ultimatumOn) &&
         s.ultimatumBadDays <= kCrewMoraleUltimatumDays &&
         (s.pendingWarning == 0 || s.pendingWarning == 20 || s.pendingWarning == 35 || s.pendingWarning == 50) &&
         s.armedWarnings <= kAllWarningsArmed && IsFlag(s.mutinyDue) && IsFlag(s.encounterOpen) &&
         IsFlag(s.encounterSettled);
}

bool LinksHold(const CrewMoraleState& s) {
  bool dayLinks = s.dayRecorded ? s.lastDay != 0 : s.provisionRatio == kCrewMoraleUnobserved;
  bool victoryLinks = !s.victoryRecorded || (s.victoryDay != 0 && s.dayRecorded);
  bool encounterLinks = s.encounterOpen ? s.encounterStartCompany != 0 &&
                                              s.encounterLosses <= s.encounterStartCompany && !s.encounterSettled
                                        : s.encounterStartCompany == 0 && s.encounterLosses == 0;
  return dayLinks && victoryLinks && (s.victoryBonus == 0 || s.victoryRecorded) &&
         (s.ultimatumBadDays == 0 || s.ultimatumOn) &&
         (!s.mutinyDue || (s.ultimatumOn && s.ultimatumBadDays == kCrewMoraleUltimatumDays)) && encounterLinks &&
         s.reserved[0] == 0 && s.reserved[1] == 0 && s.reserved[2] == 0 && s.companyCount >= DepositSum(s);
}

}  // namespace

void SetCrewMoraleFleetFood(const CrewMoraleFleetFood& fleet) { s_fleetFood = fleet; }

uint32_t CrewMoraleDayIdentity(uint32_t year, uint32_t month, uint32_t day) { return year * 372 + month * 31 + day; }

int32_t CrewMoraleReset(int32_t qualityPercent) {
  s_morale = InitialState();
  s_morale.quality = Clamp(qualityPercent, 0, 100) * 100;
  s_reporting = 0;
  s_captainBasisPoints = kInitialCaptain;
  publish_legacy();
  return s_morale.quality;
}

void CrewMoraleImportLegacy(int32_t loyaltyPercent, int32_t qualityPercent) {
  CrewMoraleReset(qualityPercent);
  s_morale.loyalty = Clamp(loyaltyPercent, kMinimumLegacyPercent, 100) * 100;
  publish_legacy();
}

CrewMoraleState* CrewMoraleGetState(CrewMoraleState* out) {
  if (out != nullptr) *out = s_morale;
  return out;
}

int CrewMoraleValidateState(const CrewMoraleState* state) {
  return state != nullptr && RangesHold(*state) && LinksHold(*state);
}

int CrewMoraleLoadState(const CrewMoraleState* state) {
  if (!CrewMoraleValidateState(state)) return 0;
  s_morale = *state;
  s_reporting = 0;
  s_captainBasisPoints = kInitialCaptain;
  publish_legacy();
  return 1;
}

void CrewMoraleSetCaptainBasisPoints(int32_t basisPoints) {
  s_captainBasisPoints = Clamp(basisPoints, 0, kCrewMoraleFullBasisPoints);
}

int32_t CrewMoraleScore() { return s_morale.loyalty / 400; }
int32_t CrewMoralePercent() { return (s_morale.loyalty + 50) / 100; }
uint32_t CrewMoraleCompanyCount() { return s_morale.companyCount; }
int32_t CrewMoraleLastProvisionBasisPoints() { return s_morale.provisionRatio; }
int CrewMoraleMutinyDue() { return s_morale.mutinyDue; }

int CrewMoraleTakeWarning() {
  int warning = s_morale.pendingWarning;
  s_morale.pendingWarning = 0;
  publish_legacy();
  return warning;
}

uint64_t MoraleStockUnits(float tons) {
  // Mended: the comparisons are false for NaN, so a NaN or negative stock
  // counts as none instead of converting out of range.
  if (!(tons > 0.0f && tons < 1e9f)) return 0;
  return static_cast<uint64_t>(std::trunc(static_cast<double>(tons) * 2048.0));
}

uint32_t CrewMoraleFoodDays(uint32_t men) {
  uint8_t rate = s_fleetFood.foodRationRate != nullptr ? s_fleetFood.foodRationRate() : 0;
  // Mended: no men or no ration is no division: 0 days.
  if (men == 0 || rate == 0) return 0;
  uint64_t units = 0;
  if (s_fleetFood.forEachFoodStock != nullptr)
    s_fleetFood.forEachFoodStock(
        [](float tons, void* sum) { *static_cast<uint64_t*>(sum) += MoraleStockUnits(tons); }, &units);
  uint64_t days = units / (static_cast<uint64_t>(men) * rate);
  return static_cast<uint32_t>(days < kMostFoodDays ? days : kMostFoodDays);
}

void CrewMoraleSyncCompanyCount(uint32_t count) {
  if (count < DepositSum(s_morale)) return;
  s_morale.companyCount = count;
  publish_legacy();
}

void CrewMoraleJoin(uint32_t current, uint32_t joining, int32_t loyaltyPercent, int32_t qualityBasisPoints) {
  uint64_t a = current, b = joining, total = a + b;
  if (b == 0 || total > UINT32_MAX || total < DepositSum(s_morale)) return;
  uint64_t joinedLoyalty = static_cast<uint64_t>(Clamp(loyaltyPercent, 0, 100)) * 100;
  auto loyalty = static_cast<int32_t>((a * static_cast<uint64_t>(s_morale.loyalty) + b * joinedLoyalty + total / 2) /
                                      total);
  // Men joining an ill-provisioned company do not lift it.
  if (s_morale.provisionRatio < kWellProvisioned && loyalty > s_morale.loyalty) loyalty = s_morale.loyalty;
  uint64_t joinedQuality = static_cast<uint64_t>(Clamp(qualityBasisPoints, 0, kCrewMoraleFullBasisPoints));
  s_morale.quality =
      static_cast<int32_t>((a * static_cast<uint64_t>(s_morale.quality) + b * joinedQuality + total / 2) / total);
  s_morale.companyCount = static_cast<uint32_t>(total);
  SetLoyalty(loyalty);
  publish_legacy();
}

void CrewMoraleRemove(uint32_t current, uint32_t leaving, int32_t qualityBasisPoints) {
  if (leaving == 0 || leaving > current || current - leaving < DepositSum(s_morale)) return;
  uint32_t left = current - leaving;
  if (left > 0 && qualityBasisPoints >= 0) {
    int64_t n = static_cast<int64_t>(current) * s_morale.quality -
                static_cast<int64_t>(leaving) * Clamp(qualityBasisPoints, 0, kCrewMoraleFullBasisPoints);
    s_morale.quality = Clamp(RoundedDivide(n, left), 0, kCrewMoraleFullBasisPoints);
  }
  s_morale.companyCount = left;
  publish_legacy();
}

void CrewMoraleLoss(uint32_t companyAtStart, uint32_t lost) {
  uint64_t aboard = MenAboard();
  if (companyAtStart == 0 || lost == 0 || aboard == 0) return;
  if (lost > aboard) lost = static_cast<uint32_t>(aboard);
  Shock(companyAtStart, lost);
  s_morale.companyCount -= lost;
  publish_legacy();
}

void CrewMoraleDockDeposit(uint32_t deposit, uint32_t men) {
  if (deposit >= kCrewMoraleDockDeposits || men == 0) return;
  uint64_t room = MenAboard();
  s_morale.dockDeposits[deposit] += static_cast<uint32_t>(men < room ? men : room);
  publish_legacy();
}

void CrewMoraleDockWithdraw(uint32_t deposit, uint32_t men) {
  if (deposit >= kCrewMoraleDockDeposits || men == 0) return;
  uint32_t& held = s_morale.dockDeposits[deposit];
  uint32_t taken = men < held ? men : held;
  held -= taken;
  publish_legacy();
  // Men the deposit did not hold come aboard as new recruits.
  if (taken < men) CrewMoraleJoin(s_morale.companyCount, men - taken, kWithdrawnRecruitPercent, 0);
}

void CrewMoraleDockAccept(uint32_t deposit, uint32_t men, int32_t loyaltyPercent, int32_t qualityBasisPoints) {
  if (deposit >= kCrewMoraleDockDeposits || men == 0 ||
      static_cast<uint64_t>(s_morale.companyCount) + men > UINT32_MAX)
    return;
  CrewMoraleJoin(s_morale.companyCount, men, loyaltyPercent, qualityBasisPoints);
  CrewMoraleDockDeposit(deposit, men);
}

void CrewMoraleDockDischarge(uint32_t deposit, uint32_t men) {
  if (deposit >= kCrewMoraleDockDeposits || men == 0) return;
  uint32_t& held = s_morale.dockDeposits[deposit];
  if (men > held) men = held;
  held -= men;
  publish_legacy();
  CrewMoraleRemove(s_morale.companyCount, men, -1);
}

void CrewMoraleBeginDay(uint32_t day) {
  if (!s_morale.dayRecorded || s_morale.lastDay < day) {
    std::memset(s_demand, 0, sizeof s_demand);
    std::memset(s_delivered, 0, sizeof s_delivered);
    s_reportingDay = day;
    s_reporting = 1;
  } else {
    s_reporting = 0;
  }
}

void CrewMoraleReportSupply(uint32_t supply, uint32_t demand, uint32_t delivered) {
  if (!s_reporting || supply >= kSupplies) return;
  s_demand[supply] += demand;
  s_delivered[supply] += delivered < demand ? delivered : demand;
}

void CrewMoraleFinishDay(uint32_t day, int32_t captainBasisPoints, int fullySupplied) {
  CrewMoraleState& s = s_morale;
  if (!s_reporting || s_reportingDay != day || (s.dayRecorded && day <= s.lastDay) || s.companyCount == 0) return;
  int32_t provision = ProvisionRatio(fullySupplied);
  CrewMoraleSetCaptainBasisPoints(captainBasisPoints);
  int32_t step = DailyStep(provision);
  bool wasOn = s.ultimatumOn != 0;
  s.lastChange = step, s.provisionRatio = provision, s.lastDay = day, s.dayRecorded = 1;
  s_reporting = 0;
  SetLoyalty(Clamp(static_cast<int64_t>(s.loyalty) + step, 0, kCrewMoraleFullBasisPoints));
  StepUltimatum(wasOn, step, provision);
  publish_legacy();
}

void CrewMoraleBeginEncounter(uint32_t company) {
  if (s_morale.encounterOpen || company == 0) return;
  s_morale.encounterOpen = 1, s_morale.encounterSettled = 0;
  s_morale.encounterStartCompany = company, s_morale.encounterLosses = 0;
  publish_legacy();
}

void CrewMoraleAddOwnLoss(uint32_t men) {
  CrewMoraleState& s = s_morale;
  if (!s.encounterOpen || s.encounterSettled) return;
  uint32_t unlost = s.encounterStartCompany - s.encounterLosses;
  if (men > unlost) men = unlost;
  uint64_t aboard = MenAboard();
  if (aboard == 0) return;
  if (men > aboard) men = static_cast<uint32_t>(aboard);
  s.encounterLosses += men;
  s.companyCount -= men;
  publish_legacy();
}

void CrewMoraleSettleEncounter(int victory) {
  CrewMoraleState& s = s_morale;
  if (!s.encounterOpen || s.encounterSettled) return;
  uint32_t company = s.encounterStartCompany, losses = s.encounterLosses;
  s.encounterSettled = 1, s.encounterOpen = 0;
  s.encounterStartCompany = 0, s.encounterLosses = 0;
  if (losses != 0) Shock(company, losses);
  publish_legacy();
  if (victory) CrewMoraleVictory();
}

void CrewMoraleVictory() {
  CrewMoraleState& s = s_morale;
  if (!s.dayRecorded || s.provisionRatio < kWellProvisioned) return;
  if (!s.victoryRecorded || s.victoryDay != s.lastDay) s.victoryDay = s.lastDay, s.victoryRecorded = 1, s.victoryBonus = 0;
  int32_t cap = CaptainAndQuality();
  if (cap > kVictoryCap) cap = kVictoryCap;
  int32_t gain = cap - s.loyalty;
  if (gain > kVictoryDailyBonus - s.victoryBonus) gain = kVictoryDailyBonus - s.victoryBonus;
  if (gain > 0) {
    s.victoryBonus = static_cast<uint16_t>(s.victoryBonus + gain);
    SetLoyalty(s.loyalty + gain);
  }
  publish_legacy();
}
