#include "runtime/replay/path_guard.h"

#include <cstring>

#include "os/module_info.h"
#include "os/process_info.h"
#include "runtime/format.h"
#include "runtime/log.h"

namespace {

constexpr size_t kMaxPath = 260;
constexpr size_t kDumpBytes = 64;

int g_pathGuardOn = -1;

bool GuardOn() {
  int on = __atomic_load_n(&g_pathGuardOn, __ATOMIC_ACQUIRE);
  if (on < 0) {
    char value[8];
    DWORD length = GetEnvironmentVariableA("SALTMARROW_PATH_GUARD", value, sizeof value);
    on = length > 0 && length < sizeof value && value[0] == '1' ? 1 : 0;
    __atomic_store_n(&g_pathGuardOn, on, __ATOMIC_RELEASE);
  }
  return on == 1;
}

const char* Reason(const char* path, size_t length) {
  for (size_t i = 0; i < length; ++i) {
    unsigned char c = static_cast<unsigned char>(path[i]);
    if (c < 32 || c > 126) return "byte outside printable ASCII";
  }
  if (length > kMaxPath) return "longer than MAX_PATH";
  const char* dot = strrchr(path, '.');
  if (dot != nullptr && strlen(dot) > 4 && strpbrk(dot, "/\\") != nullptr) return "a second path behind the extension";
  return nullptr;
}

}  // namespace

// The dump shows min(length, 64) bytes: a short path must not be read past its end.
void BoundaryPathGuard(const char* what, const char* path, const void* caller) {
  if (!GuardOn() || path == nullptr) return;
  size_t length = strlen(path);
  const char* reason = Reason(path, length);
  if (reason == nullptr) return;
  size_t shown = length < kDumpBytes ? length : kDumpBytes;
  char hex[3 * kDumpBytes + 1] = "", text[kDumpBytes + 1] = "";
  for (size_t i = 0; i < shown; ++i) {
    unsigned char c = static_cast<unsigned char>(path[i]);
    OriginalSnprintf(hex + 3 * i, 4, "%02x ", c);
    text[i] = c >= 32 && c <= 126 ? static_cast<char>(c) : '.';
  }
  text[shown] = 0;
  OsModule module;
  uintptr_t address = reinterpret_cast<uintptr_t>(caller);
  bool found = caller != nullptr && OsModuleOf(address, &module);
  const char* name = found && module.isExecutable ? "saltmarrow-reference.exe" : "other module";
  uint32_t offset = found ? static_cast<uint32_t>(address - module.base) : 0;
  ReferenceLog("path-guard: %s: %s; %u bytes at %p, caller %p (%s+0x%lx): %s|%s|", what, reason,
               static_cast<uint32_t>(length), path, caller, name, offset, hex, text);
}

void BoundaryPathGuardReset() { __atomic_store_n(&g_pathGuardOn, -1, __ATOMIC_RELEASE); }
