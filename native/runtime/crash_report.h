// The unhandled-exception report written into the log.
#pragma once

void InstallCrashFilter();
