// Process facts in the shape the game's start-up asks for them.
#pragma once

#include "os/win_types.h"

// Copies the variable's value; returns its length, the size needed
// (including the terminator) when the buffer is too small, or 0 when unset.
DWORD GetEnvironmentVariableA(const char* name, char* buffer, DWORD size);

// The executable's full path; returns its length, 0 on failure or when it
// does not fit (the buffer then holds a cut, terminated copy).
DWORD GetModuleFileNameA(HINSTANCE module, char* buffer, DWORD size);

// The current directory; 0 when it cannot be read or does not fit.
DWORD GetCurrentDirectoryA(DWORD size, char* buffer);

DWORD GetCurrentProcessId();
DWORD GetCurrentThreadId();

// Address-space randomisation would move the brk heap into the game heap's
// fixed range and change addresses from run to run: the first call turns it
// off for the process and starts the program again with the same arguments.
// Returns only when it is already off or cannot be changed.
void OsEnsureFixedAddressLayout(char** argv);

// The instance handle of the executable (its load address).
HINSTANCE OsExecutableInstance();

// Sets the x87 control word bits selected by mask the way the Windows
// runtime's _controlfp does; only the precision control is honoured.
unsigned int _controlfp(unsigned int value, unsigned int mask);
constexpr unsigned int _PC_24 = 0x20000;
constexpr unsigned int _PC_53 = 0x10000;
constexpr unsigned int _PC_64 = 0x0;
constexpr unsigned int _MCW_PC = 0x30000;
