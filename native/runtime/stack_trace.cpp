#include "runtime/stack_trace.h"

// Stack walking comes with the crash report.
void ReferenceLogStackTrace(const char*) {}
