#include "world/calendar.h"
#include "world/image_vars.h"

namespace {

// A month outside 0-11 (a damaged saved game) counts as December.
int32_t DaysIn(int32_t month) { return g_monthTable[month >= 0 && month < 12 ? month : 11].dayCount; }

}  // namespace

OriginalDayDate OriginalToday() { return {g_currentDate.year, og_alias_g_gameClockMonth, og_alias_g_gameClockDay}; }

OriginalDayDate OriginalDateAfterDays(OriginalDayDate date, int32_t days) {
  date.day += days;
  int32_t length = DaysIn(date.month);
  if (date.day > length) {
    date.day -= length;
    if (++date.month > 11) {
      date.month = 0;
      ++date.year;
    }
  }
  return date;
}
