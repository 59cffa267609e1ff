#include "os/last_error.h"

namespace {
thread_local DWORD t_lastError;
}

DWORD GetLastError() { return t_lastError; }
void SetLastError(DWORD error) { t_lastError = error; }
