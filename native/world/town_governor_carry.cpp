// A town's governor carried into the next year: the same man stays while
// his term runs; one whose town the player took is replaced.
#include <cstring>

#include "runtime/format.h"
#include "runtime/random.h"
#include "world/image_vars.h"
#include "world/officer_names.h"
#include "world/town_cycle.h"
#include "world/town_records.h"

namespace {

uint32_t Draw() { return static_cast<uint32_t>(OriginalRand()); }

// Both records are slots of the town's own years (1725 shares 1724's spare
// slot), so the copy may be onto itself.
void CopyOver(OriginalGovernorYearRecord& next, const OriginalGovernorYearRecord& current) {
  std::memmove(&next, &current, sizeof next);
}

void AppointNewGovernor(OriginalGovernorYearRecord& record) {
  const char* surname = OriginalOfficerSurname(Draw() % kOfficerSurnameRows, 0);
  const char* first = OriginalOfficerFirstName(Draw() % kOfficerFirstNameRows, 0);
  OriginalSnprintf(record.name, sizeof record.name, "%s %s", first, surname);
  uint32_t r1 = Draw(), r2 = Draw();
  record.termYears = static_cast<int8_t>(r1 % 6 + r2 % 6 + 1);
  record.traitFlags = 0;
}

}  // namespace

int RefreshOriginalEconomyRecordSlot(const char*, uint32_t town) {
  int32_t thisSlot = OriginalTownYearSlot(town, g_currentDate.year);
  if (thisSlot < 0) return 0;
  OriginalGovernorYearRecord& current = g_governorRecords[thisSlot];
  OriginalGovernorYearRecord& next = g_governorRecords[OriginalTownYearSlot(town, g_currentDate.year + 1)];
  if (std::strncmp(next.name, current.name, sizeof current.name) == 0) CopyOver(next, current);
  if (current.termYears > 0) {
    --current.termYears;
    CopyOver(next, current);
    return 0;
  }
  // Kept: a replacement changes this year's record only.
  if (HasOriginalRecentNameTableMatch(current.name) != 0)
    AppointNewGovernor(current);
  else
    current.termYears = -1;
  return 1;
}
