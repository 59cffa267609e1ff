// The machine registry as the game sees it: keys under HKEY_LOCAL_MACHINE
// opened and created in memory. Nothing is read from or written to the
// system; a key created in this process exists until the process ends.
#pragma once

#include "os/win_types.h"

struct OsRegistryKey;
using HKEY = OsRegistryKey*;

// The one predefined root the game uses.
inline HKEY const HKEY_LOCAL_MACHINE = reinterpret_cast<HKEY>(static_cast<intptr_t>(0x80000002));

constexpr LONG ERROR_SUCCESS = 0;
constexpr LONG ERROR_FILE_NOT_FOUND = 2;
constexpr LONG ERROR_INVALID_PARAMETER = 87;
constexpr LONG ERROR_OUTOFMEMORY = 14;
constexpr DWORD KEY_ALL_ACCESS = 0xF003F;
constexpr DWORD REG_OPTION_NON_VOLATILE = 0;
constexpr DWORD REG_CREATED_NEW_KEY = 1;
constexpr DWORD REG_OPENED_EXISTING_KEY = 2;

// Opens a key created earlier in this process; ERROR_FILE_NOT_FOUND else.
LONG RegOpenKeyExA(HKEY root, const char* path, DWORD options, DWORD access, HKEY* key);
// Opens or creates the key; *disposition (when given) tells which.
LONG RegCreateKeyExA(HKEY root, const char* path, DWORD reserved, char* keyClass, DWORD options, DWORD access,
                     void* security, HKEY* key, DWORD* disposition);
LONG RegCloseKey(HKEY key);

// Tests only: forgets every key created so far.
void OsRegistryResetForTest();
