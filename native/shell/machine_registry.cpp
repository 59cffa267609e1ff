#include "shell/machine_registry.h"

#include "os/registry.h"

int ProbeOriginalMachineRegistryKey(const char* path) {
  HKEY key = nullptr;
  if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, path, 0, KEY_ALL_ACCESS, &key) != ERROR_SUCCESS) return 0;
  RegCloseKey(key);
  return 1;
}

int CreateOriginalMachineRegistryKey(const char* path) {
  HKEY key = nullptr;
  DWORD disposition = 0;
  if (RegCreateKeyExA(HKEY_LOCAL_MACHINE, path, 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_ALL_ACCESS, nullptr, &key,
                      &disposition) != ERROR_SUCCESS)
    return 0;
  RegCloseKey(key);
  return 1;
}
