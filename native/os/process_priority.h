// The process priority class. Linux has no priority classes: the class is
// kept in the process and answered back. The nice value is left alone: a
// lowered one could not be raised again without privileges, and the game
// would stay slow after it became active again.
#pragma once

#include "os/win_types.h"

constexpr DWORD IDLE_PRIORITY_CLASS = 0x40;
constexpr DWORD NORMAL_PRIORITY_CLASS = 0x20;
constexpr DWORD HIGH_PRIORITY_CLASS = 0x80;

// The class last set (NORMAL_PRIORITY_CLASS at start); 0 for a null handle.
DWORD GetPriorityClass(HANDLE process);
// FALSE for a null handle or a class of no known value.
BOOL SetPriorityClass(HANDLE process, DWORD priorityClass);
