// Date captions: the clock's own day and hour for the current date, the
// bytes after the record for any other.
#include <gtest/gtest.h>

#include <cstring>

#include "world/calendar.h"
#include "world/image_vars.h"

namespace {

struct DateWithTime {
  OriginalCalendarDate date;
  uint8_t day;
  uint8_t hour;
};

TEST(Calendar, CaptionsReadTheClockForTheCurrentDateAndTheRecordOtherwise) {
  char text[64];
  g_currentDate = {1625, 0, 0};
  og_pack_g_gameClockDay = {1, 0, 0, 0};
  EXPECT_EQ(FormatOriginalCalendarDate(text, &g_currentDate), 15);
  EXPECT_STREQ(text, "January 1, 1625");
  FormatOriginalViewDate(text, &g_currentDate);
  EXPECT_STREQ(text, "Morning of January 1, 1625");
  og_pack_g_gameClockDay.hour = 12;
  FormatOriginalViewDate(text, &g_currentDate);
  EXPECT_STREQ(text, "Afternoon of January 1, 1625");

  DateWithTime granted = {{1701, 1, 3}, 28, 11};
  FormatOriginalCalendarDate(text, &granted.date);
  EXPECT_STREQ(text, "February 28, 1701");
  FormatOriginalViewDate(text, &granted.date);
  EXPECT_STREQ(text, "Morning of February 28, 1701");
  granted.date.month = 200;  // a damaged saved record
  FormatOriginalCalendarDate(text, &granted.date);
  EXPECT_STREQ(text, "December 28, 1701");
}

TEST(Calendar, MonthTableHasNoLeapYearAndTheAliasesReachIt) {
  int days = 0;
  for (const OriginalMonthRecord& month : g_monthTable) days += month.dayCount;
  EXPECT_EQ(days, 365);
  EXPECT_STREQ(og_alias_TEXT_JANUARY, "January");
  EXPECT_EQ((&og_alias_g_daysInMonthTable)[32 * 1], 28);
  EXPECT_STREQ(g_monthTable[8].shortName, "Sep");
}

struct DaysLaterCase {
  OriginalDayDate from;
  int32_t days;
  OriginalDayDate to;
};

TEST(Calendar, DaysLaterCarryIntoTheNextMonthAndPastDecemberIntoTheNextYear) {
  const DaysLaterCase cases[] = {
      {{1650, 0, 10}, 28, {1650, 1, 7}},   // past a 31-day month
      {{1650, 0, 10}, 7, {1650, 0, 17}},   // within the month
      {{1650, 1, 28}, 0, {1650, 1, 28}},   // nothing added
      {{1650, 1, 21}, 7, {1650, 1, 28}},   // the month's last day stays in it
      {{1650, 1, 22}, 7, {1650, 2, 1}},    // February has 28 days
      {{1650, 11, 28}, 7, {1651, 0, 4}},   // the year carries
      {{1650, 40, 28}, 7, {1651, 0, 4}},   // a damaged month counts as December
  };
  for (const DaysLaterCase& c : cases) {
    OriginalDayDate to = OriginalDateAfterDays(c.from, c.days);
    EXPECT_EQ(to.year, c.to.year) << c.from.month << "/" << c.from.day << " + " << c.days;
    EXPECT_EQ(to.month, c.to.month) << c.from.month << "/" << c.from.day << " + " << c.days;
    EXPECT_EQ(to.day, c.to.day) << c.from.month << "/" << c.from.day << " + " << c.days;
  }
}

}  // namespace
