// The calling thread's last system error, as the Windows-shaped functions
// report it.
#pragma once

#include "os/win_types.h"

DWORD GetLastError();
void SetLastError(DWORD error);

// The error codes the thread and wait functions set (Windows values).
constexpr DWORD kOsErrorInvalidHandle = 6;
constexpr DWORD kOsErrorNotEnoughMemory = 8;
constexpr DWORD kOsErrorInvalidParameter = 87;
