// The calendar of the game clock: the month table and the date captions.
#pragma once

#include <cstdint>

#include "runtime/records.h"

// "%s %d, %d": month name, day, year. The record holds year, month and
// weekday with the day in the byte that follows it; for g_currentDate the
// day comes from the game clock. Returns the length written.
int FormatOriginalCalendarDate(char* buffer, const OriginalCalendarDate* date);

// "Morning of %s %d, %d" before noon, else "Afternoon of %s %d, %d". The
// record is followed by its day and hour bytes; for g_currentDate both come
// from the game clock. Returns the length written.
int FormatOriginalViewDate(char* buffer, const OriginalCalendarDate* date);

// A day of the calendar as the dated records store it: year, month 0-11,
// day 1 to the month's length.
struct OriginalDayDate {
  int32_t year;
  int32_t month;
  int32_t day;
};
// The clock's date today (g_currentDate's year and month, the clock's day).
OriginalDayDate OriginalToday();
// The date N days (0 to a month's length) after the given one: one month's
// length is taken off when the day passes it, past December (11) the month
// is 0 of the next year.
OriginalDayDate OriginalDateAfterDays(OriginalDayDate date, int32_t days);
