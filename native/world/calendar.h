// The calendar of the game clock: the month table and the date captions.
#pragma once

#include "runtime/records.h"

// "%s %d, %d": month name, day, year. The record holds year, month and
// weekday with the day in the byte that follows it; for g_currentDate the
// day comes from the game clock. Returns the length written.
int FormatOriginalCalendarDate(char* buffer, const OriginalCalendarDate* date);

// "Morning of %s %d, %d" before noon, else "Afternoon of %s %d, %d". The
// record is followed by its day and hour bytes; for g_currentDate both come
// from the game clock. Returns the length written.
int FormatOriginalViewDate(char* buffer, const OriginalCalendarDate* date);
