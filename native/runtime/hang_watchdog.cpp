#include "runtime/hang_watchdog.h"

void StartHangWatchdog() {}
