#include "os/registry.h"

#include <strings.h>

#include <cstring>
#include <mutex>
#include <new>
#include <string>
#include <vector>

struct OsRegistryKey {
  std::string path;
};

namespace {

// Key paths compare without regard to case, as the registry's do.
struct KeyList {
  std::mutex lock;
  std::vector<std::string> paths;
};

KeyList& Keys() {
  static KeyList keys;
  return keys;
}

bool Known(const std::vector<std::string>& paths, const char* path) {
  for (const std::string& known : paths)
    if (strcasecmp(known.c_str(), path) == 0) return true;
  return false;
}

LONG OpenHandle(const char* path, HKEY* key) {
  *key = new (std::nothrow) OsRegistryKey{path};
  return *key != nullptr ? ERROR_SUCCESS : ERROR_OUTOFMEMORY;
}

}  // namespace

LONG RegOpenKeyExA(HKEY root, const char* path, DWORD, DWORD, HKEY* key) {
  if (root != HKEY_LOCAL_MACHINE || path == nullptr || key == nullptr) return ERROR_INVALID_PARAMETER;
  {
    std::lock_guard<std::mutex> guard(Keys().lock);
    if (!Known(Keys().paths, path)) return ERROR_FILE_NOT_FOUND;
  }
  return OpenHandle(path, key);
}

LONG RegCreateKeyExA(HKEY root, const char* path, DWORD, char*, DWORD, DWORD, void*, HKEY* key, DWORD* disposition) {
  if (root != HKEY_LOCAL_MACHINE || path == nullptr || key == nullptr) return ERROR_INVALID_PARAMETER;
  DWORD how = REG_OPENED_EXISTING_KEY;
  {
    std::lock_guard<std::mutex> guard(Keys().lock);
    if (!Known(Keys().paths, path)) {
      Keys().paths.emplace_back(path);
      how = REG_CREATED_NEW_KEY;
    }
  }
  if (disposition != nullptr) *disposition = how;
  return OpenHandle(path, key);
}

LONG RegCloseKey(HKEY key) {
  if (key == nullptr || key == HKEY_LOCAL_MACHINE) return ERROR_INVALID_PARAMETER;
  delete key;
  return ERROR_SUCCESS;
}

void OsRegistryResetForTest() {
  std::lock_guard<std::mutex> guard(Keys().lock);
  Keys().paths.clear();
}
