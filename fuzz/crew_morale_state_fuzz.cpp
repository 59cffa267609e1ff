// Crew morale from any 72 bytes: a state the validator lets in must stay
// valid through a day, a battle and the dock's moves, and its texts must
// stay inside their buffers.
#include <cstdint>
#include <cstring>

#include "extras/crew_morale.h"
#include "seed.h"

namespace {

void Check() {
  CrewMoraleState s;
  if (!CrewMoraleValidateState(CrewMoraleGetState(&s))) __builtin_trap();
}

}  // namespace

extern "C" void SmWriteFuzzSeeds(const char* directory) {
  CrewMoraleState s;
  CrewMoraleReset(100);
  SmWriteSeed(directory, 0, "state", CrewMoraleGetState(&s), sizeof s);
  CrewMoraleSyncCompanyCount(120);
  CrewMoraleDockDeposit(1, 20);
  CrewMoraleBeginDay(CrewMoraleDayIdentity(1650, 3, 4));
  CrewMoraleReportSupply(0, 100, 30);
  CrewMoraleFinishDay(CrewMoraleDayIdentity(1650, 3, 4), 5000, 0);
  CrewMoraleBeginEncounter(100);
  CrewMoraleAddOwnLoss(10);
  SmWriteSeed(directory, 1, "state", CrewMoraleGetState(&s), sizeof s);
  CrewMoraleReset(100);
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < sizeof(CrewMoraleState)) return 0;
  CrewMoraleState loaded;
  std::memcpy(&loaded, data, sizeof loaded);
  if (!CrewMoraleLoadState(&loaded)) return 0;
  // The bytes after the state steer the day.
  const uint8_t* more = data + sizeof loaded;
  size_t left = size - sizeof loaded;
  uint32_t delivered = left > 0 ? more[0] : 100;
  int victory = left > 1 ? more[1] & 1 : 1;
  // The next day, as a calendar date gives it (no date reaches past the
  // last identity the state may hold).
  uint32_t day = loaded.lastDay < kCrewMoraleLastDayIdentity ? loaded.lastDay + 1 : loaded.lastDay;
  CrewMoraleBeginDay(day);
  CrewMoraleReportSupply(0, 100, delivered);
  CrewMoraleReportSupply(1, UINT32_MAX, UINT32_MAX);
  CrewMoraleFinishDay(day, left > 2 ? more[2] * 50 : 5000, 0);
  Check();
  CrewMoraleBeginEncounter(loaded.companyCount);
  CrewMoraleAddOwnLoss(delivered);
  CrewMoraleSettleEncounter(victory);
  Check();
  CrewMoraleDockAccept(delivered & 3, delivered, 100, 10000);
  CrewMoraleDockWithdraw((delivered >> 2) & 3, UINT32_MAX);
  CrewMoraleDockDischarge(delivered & 3, delivered);
  CrewMoraleJoin(CrewMoraleCompanyCount(), 7, 100, 10000);
  CrewMoraleRemove(CrewMoraleCompanyCount(), 3, 0);
  CrewMoraleLoss(CrewMoraleCompanyCount(), delivered);
  Check();
  char text[24];
  if (CrewMoraleDescribe(text, sizeof text) >= static_cast<int>(sizeof text)) __builtin_trap();
  const char* label = CrewMoralePauseLabel();
  if (label != nullptr && std::strlen(label) >= kCrewMoralePauseLabelSize) __builtin_trap();
  CrewMoraleTakeWarning();
  return 0;
}
