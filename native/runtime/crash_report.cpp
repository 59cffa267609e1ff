#include "runtime/crash_report.h"

void InstallCrashFilter() {}
