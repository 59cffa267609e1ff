// The unhandled-exception report written into the log.
#pragma once

#include "os/win_types.h"

// Installs CrashFilter for the fault signals and gives the calling thread an
// alternate signal stack.
void InstallCrashFilter();

// Appends the report of the exception; EXCEPTION_CONTINUE_SEARCH when the
// log cannot be opened, else EXCEPTION_EXECUTE_HANDLER. Either way the
// process then ends by its signal.
LONG CrashFilter(EXCEPTION_POINTERS* exception);
