// A town's recruit pool for the year: marines, sailors and gunners by its
// population and trade, more in a Pirate town, and its officer candidates.
#include <cstring>

#include "runtime/arena.h"
#include "runtime/format.h"
#include "runtime/math_entries.h"
#include "runtime/random.h"
#include "world/image_vars.h"
#include "world/officer_names.h"
#include "world/town_cycle.h"
#include "world/town_records.h"

namespace {

// The town growth values of the tuning block, by index from its first.
enum GrowthValue : uint32_t {
  kMarineShare, kSailorShare, kGunnerShare, kDivisor0, kDivisor1, kDivisor2,
  kTradeMultiplier0, kTradeMultiplier1, kTradeMultiplier2,
  kTradeMarineShare, kTradeSailorShare, kTradeGunnerShare, kRecruitsPerCandidate,
};

uint16_t Growth(uint32_t value) { return og_alias_g_townGrowthTuning[value]; }

// Stored as u16, as the record keeps them.
struct RecruitCounts {
  uint16_t marines, sailors, gunners;
};

// The band of the wealth: 0 below 10,000, 1 for 10,001 to 30,000, 2 for the
// rest (10,000 itself included).
uint32_t WealthBand(float wealth) {
  if (wealth < g_govWealthCutoff10k) return 0;
  if (wealth >= g_townGrowthMidTierFloor && wealth <= g_govWealthCutoff30k) return 1;
  return 2;
}

int32_t Trunc(double value) { return OriginalFtolFromX87(value); }
uint16_t Sum(int32_t a, int32_t b) { return static_cast<uint16_t>(a + b); }
uint16_t U16(int32_t value) { return static_cast<uint16_t>(value); }

RecruitCounts CountRecruits(const OriginalTownRecord& record) {
  uint32_t band = WealthBand(record.wealth);
  uint16_t divisor = Growth(kDivisor0 + band);
  // Mended: a divisor of 0 from the tuning file counts no population share
  // instead of dividing by zero.
  uint32_t q = divisor == 0 ? 0 : record.population / divisor;
  const double hundredth = static_cast<double>(g_constHundredthFloat);
  double h = q * hundredth;
  double u = static_cast<double>(record.tradeArrivals * Growth(kTradeMultiplier0 + band)) * hundredth;
  // Kept: the gunners' trade term uses the population share h.
  return {Sum(Trunc(Growth(kMarineShare) * h), Trunc(Growth(kTradeMarineShare) * u)),
          Sum(Trunc(Growth(kSailorShare) * h), Trunc(Growth(kTradeSailorShare) * u)),
          Sum(Trunc(Growth(kGunnerShare) * h), Trunc(Growth(kTradeGunnerShare) * h))};
}

// Half as many marines again, and half the new marines added to the
// sailors and to the gunners.
void AddPirateBonus(RecruitCounts* counts) {
  const double hundredth = static_cast<double>(g_constHundredthFloat), fifty = static_cast<double>(g_lowValueRatio);
  counts->marines = U16(Trunc(counts->marines * hundredth * fifty + counts->marines));
  double k = counts->marines * hundredth * fifty;
  counts->sailors = U16(Trunc(counts->sailors + k));
  counts->gunners = U16(Trunc(counts->gunners + k));
}

uint8_t Draw(uint32_t modulus) { return static_cast<uint8_t>(static_cast<uint32_t>(OriginalRand()) % modulus); }
uint8_t DrawByte(uint32_t modulus) { return static_cast<uint8_t>((static_cast<uint32_t>(OriginalRand()) & 0xff) % modulus); }

}  // namespace

// The random draws come in this order, so recorded games replay the same.
void BuildOriginalTownCandidate(OriginalRecruitProfile* profile, uint32_t column, uint16_t count) {
  std::memset(profile, 0, sizeof *profile);
  uint32_t firstRow = Draw(kOfficerFirstNameRows), surnameRow = Draw(kOfficerSurnameRows);
  OriginalSnprintf(profile->name, sizeof profile->name, "%s %s", OriginalOfficerFirstName(firstRow, column),
                   OriginalOfficerSurname(surnameRow, column));
  profile->portrait = PickOriginalOfficerPortrait();
  uint8_t floor = static_cast<uint8_t>(count < 5 ? count : 5);
  for (uint8_t* skill : {&profile->seamanship, &profile->gunnery, &profile->landCombat, &profile->loyalty,
                         &profile->leadership})
    *skill = static_cast<uint8_t>(floor + DrawByte(5));
  profile->profileByte71 = DrawByte(15);
}

namespace {

void BuildCandidates(OriginalTownRecord& record) {
  if (record.recruitCount == 0) return;
  auto* profiles = static_cast<OriginalRecruitProfile*>(OriginalMalloc(record.recruitCount * sizeof(OriginalRecruitProfile)));
  if (profiles == nullptr) return;
  record.recruitProfiles = static_cast<uint32_t>(reinterpret_cast<uintptr_t>(profiles));
  for (uint16_t i = 0; i < record.recruitCount; ++i) {
    uint32_t column = record.nation == kLocalNation ? Draw(5) : record.nation;
    BuildOriginalTownCandidate(&profiles[i], column, record.recruitCount);
  }
}

}  // namespace

void RecomputeOriginalTownDailyEconomyRecord(uint32_t town) {
  OriginalTownRecord* record = FindOriginalTownRecord(town);
  if (record == nullptr || record->population == 0) return;
  RecruitCounts counts = CountRecruits(*record);
  OriginalFree(reinterpret_cast<void*>(static_cast<uintptr_t>(record->recruitProfiles)));
  record->recruitProfiles = 0;
  if (record->nation == kPirateNation) AddPirateBonus(&counts);
  uint16_t marines = counts.marines, sailors = counts.sailors, gunners = counts.gunners;
  record->recruitTotal = static_cast<uint16_t>(marines + sailors + gunners);
  uint16_t perCandidate = Growth(kRecruitsPerCandidate);
  // Mended: 0 recruits per candidate (tuning file) makes no candidates
  // instead of dividing by zero.
  record->recruitCount = perCandidate == 0 ? 0 : static_cast<uint16_t>(record->recruitTotal / perCandidate);
  record->availableMarines = record->marineCap = marines;
  record->availableSailors = record->sailorCap = sailors;
  record->availableGunners = record->gunnerCap = gunners;
  record->recruitCountCap = record->recruitCount;
  BuildCandidates(*record);
}
