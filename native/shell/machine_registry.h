// The game's machine registry key, probed and created at start-up. Nothing
// is read from it or written into it.
#pragma once

constexpr const char* kOriginalMachineRegistryPath = "SOFTWARE\\Brevlock\\Saltmarrow";

// 1 when the key under HKEY_LOCAL_MACHINE opened (and was closed again).
int ProbeOriginalMachineRegistryKey(const char* path);
// 1 when the key was created or opened (and closed again).
int CreateOriginalMachineRegistryKey(const char* path);
