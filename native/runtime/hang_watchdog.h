// The optional watchdog that reports a main thread that stopped presenting.
#pragma once

void StartHangWatchdog();
