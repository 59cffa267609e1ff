#include "os/mm_timer.h"

namespace {

TIMECAPS s_caps = {1, 1000000};
UINT s_capsSize = sizeof(TIMECAPS);

UINT CheckPeriod(UINT period) {
  return period >= s_caps.wPeriodMin && period <= s_caps.wPeriodMax ? TIMERR_NOERROR : TIMERR_NOCANDO;
}

}  // namespace

UINT timeGetDevCaps(TIMECAPS* caps, UINT size) {
  if (caps == nullptr || size != sizeof(TIMECAPS) || s_capsSize != sizeof(TIMECAPS)) return TIMERR_NOCANDO;
  *caps = s_caps;
  return TIMERR_NOERROR;
}

UINT timeBeginPeriod(UINT period) { return CheckPeriod(period); }
UINT timeEndPeriod(UINT period) { return CheckPeriod(period); }

void OsSetTimerCaps(UINT periodMin, UINT periodMax, UINT size) {
  s_caps = {periodMin, periodMax};
  s_capsSize = size;
}
