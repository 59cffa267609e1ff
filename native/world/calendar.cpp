#include "world/calendar.h"

#include "runtime/format_entries.h"
#include "world/image_vars.h"

OriginalMonthRecord g_monthTable[12] = {
    {"January", 31, "Jan"}, {"February", 28, "Feb"}, {"March", 31, "Mar"},
    {"April", 30, "Apr"},   {"May", 31, "May"},      {"June", 30, "Jun"},
    {"July", 31, "Jul"},    {"August", 31, "Aug"},   {"September", 30, "Sep"},
    {"October", 31, "Oct"}, {"November", 30, "Nov"}, {"December", 31, "Dec"},
};

namespace {

struct DayAndHour {
  uint8_t day;
  uint8_t hour;
};

// The day and hour bytes that follow a date record, or the clock's for the
// current date.
DayAndHour DayAndHourOf(const OriginalCalendarDate* date) {
  if (date == &g_currentDate) return {og_pack_g_gameClockDay.day, og_pack_g_gameClockDay.hour};
  const uint8_t* after = reinterpret_cast<const uint8_t*>(date) + sizeof(OriginalCalendarDate);
  return {after[0], after[1]};
}

// Mended: a month byte from a saved record can lie outside 0-11; it names
// December rather than reading past the table.
const char* MonthNameOf(const OriginalCalendarDate* date) {
  return g_monthTable[date->month < 12 ? date->month : 11].name;
}

}  // namespace

int FormatOriginalCalendarDate(char* buffer, const OriginalCalendarDate* date) {
  return OriginalSprintf(buffer, "%s %d, %d", MonthNameOf(date), DayAndHourOf(date).day,
                         static_cast<uint16_t>(date->year));
}

int FormatOriginalViewDate(char* buffer, const OriginalCalendarDate* date) {
  DayAndHour when = DayAndHourOf(date);
  const char* format = when.hour < 12 ? "Morning of %s %d, %d" : "Afternoon of %s %d, %d";
  return OriginalSprintf(buffer, format, MonthNameOf(date), when.day, static_cast<uint16_t>(date->year));
}
