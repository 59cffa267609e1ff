// The multimedia timer's resolution calls. Linux timers need no period,
// so begin and end only check their argument against the caps.
#pragma once

#include "os/win_types.h"

struct TIMECAPS {
  UINT wPeriodMin;
  UINT wPeriodMax;
};

constexpr UINT TIMERR_NOERROR = 0;
constexpr UINT TIMERR_NOCANDO = 97;

// {1, 1,000,000} unless OsSetTimerCaps changed them.
UINT timeGetDevCaps(TIMECAPS* caps, UINT size);
UINT timeBeginPeriod(UINT period);
UINT timeEndPeriod(UINT period);
// What timeGetDevCaps answers; a size of 0 makes it fail (a machine
// without a timer device).
void OsSetTimerCaps(UINT periodMin, UINT periodMax, UINT size = sizeof(TIMECAPS));
