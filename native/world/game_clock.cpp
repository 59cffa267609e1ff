#include "world/game_clock.h"

#include "gfx/presentation_flags.h"
#include "shell/image_vars.h"
#include "world/image_vars.h"

namespace {

struct ClockIncrements {
  uint8_t seconds, minutes, hours, days;
};

// The tuning block's four increments of a simulation state; false for a
// state that does not run the clock.
bool IncrementsOf(uint32_t state, ClockIncrements* out) {
  if (state == kSimWorld)
    *out = {og_alias_g_portTickSecondsDelta, og_alias_g_portTickMinutesDelta, og_alias_g_portTickHoursDelta,
            og_alias_g_portTickDaysDelta};
  else if (state == kSimSailing)
    *out = {og_alias_g_sailTickSecondsDelta, og_alias_g_sailTickMinutesDelta, og_alias_g_sailTickHoursDelta,
            og_alias_g_sailTickDaysDelta};
  else if (state == kSimBattle)
    *out = {og_alias_g_battleTickSecondsDelta, og_alias_g_battleTickMinutesDelta, og_alias_g_battleTickHoursDelta,
            og_alias_g_battleTickDaysDelta};
  else
    return false;
  return true;
}

// Byte fields add and carry with u8 arithmetic, as the game's do.
void Add(uint8_t& field, int delta) { field = static_cast<uint8_t>(field + delta); }

void AddIncrements(OriginalCalendarDate& date, OriginalClockTime& time, const ClockIncrements& step) {
  Add(time.hour, step.hours);
  Add(date.weekday, step.days);
  Add(time.day, step.days);
  Add(time.second, step.seconds);
  Add(time.minute, step.minutes);
}

// Every carry of the main clock moves the trial calendar the same way,
// whatever its own values.
void CarrySeconds() {
  while (og_pack_g_gameClockDay.second > 59) {
    Add(og_pack_g_gameClockDay.second, -60), Add(og_pack_g_gameClockDay.minute, 1);
    Add(og_pack_g_trialMirrorDay.second, -60), Add(og_pack_g_trialMirrorDay.minute, 1);
  }
}

// Only hours carried from minutes move the wind.
void CarryMinutes(uint32_t* hoursElapsed) {
  while (og_pack_g_gameClockDay.minute > 59) {
    Add(og_pack_g_gameClockDay.minute, -60), Add(og_pack_g_gameClockDay.hour, 1);
    ++*hoursElapsed;
    Add(og_pack_g_trialMirrorDay.minute, -60), Add(og_pack_g_trialMirrorDay.hour, 1);
    if (WorldSteps().advanceWindGrid != nullptr) WorldSteps().advanceWindGrid();
  }
}

void CarryHours() {
  while (og_pack_g_gameClockDay.hour > 23) {
    Add(og_pack_g_gameClockDay.hour, -24), Add(g_currentDate.weekday, 1), Add(og_pack_g_gameClockDay.day, 1);
    Add(og_pack_g_trialMirrorDay.hour, -24), Add(og_pack_g_trialMirrorYear.weekday, 1);
    Add(og_pack_g_trialMirrorDay.day, 1);
    RunOriginalWorldDayWork();
  }
}

void CarryWeekdays() {
  while (g_currentDate.weekday > 6) Add(g_currentDate.weekday, -7), Add(og_pack_g_trialMirrorYear.weekday, -7);
}

}  // namespace

void AdvanceOriginalGameSimulationTick() {
  ClockIncrements step;
  if (!IncrementsOf(g_activeSimState, &step)) return;
  AddIncrements(g_currentDate, og_pack_g_gameClockDay, step);
  // Kept: only the map's state advances the trial calendar by the increments.
  if (g_activeSimState == kSimWorld) AddIncrements(og_pack_g_trialMirrorYear, og_pack_g_trialMirrorDay, step);
  uint32_t hoursElapsed = step.hours;
  CarrySeconds();
  CarryMinutes(&hoursElapsed);
  CarryHours();
  CarryWeekdays();
  // Kept: at most one month is carried per step.
  if (og_pack_g_gameClockDay.day > OriginalCurrentMonthDayCount()) RunOriginalWorldMonthEnd();
  while (g_currentDate.month > 11) RunOriginalWorldYearEnd();
  if (hoursElapsed != 0) CountDownOriginalShipTimedHolds(hoursElapsed);
}
