#include "os/process_info.h"

#include <sys/personality.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>

extern "C" char __executable_start;

DWORD GetEnvironmentVariableA(const char* name, char* buffer, DWORD size) {
  const char* value = getenv(name);
  if (value == nullptr) return 0;
  size_t length = strlen(value);
  if (length >= size) return static_cast<DWORD>(length + 1);
  memcpy(buffer, value, length + 1);
  return static_cast<DWORD>(length);
}

DWORD GetModuleFileNameA(HINSTANCE, char* buffer, DWORD size) {
  if (size == 0) return 0;
  char path[4096];
  ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
  if (n <= 0) {
    buffer[0] = 0;
    return 0;
  }
  path[n] = 0;
  if (static_cast<size_t>(n) >= size) {
    memcpy(buffer, path, size - 1);
    buffer[size - 1] = 0;
    return 0;
  }
  memcpy(buffer, path, static_cast<size_t>(n) + 1);
  return static_cast<DWORD>(n);
}

DWORD GetCurrentDirectoryA(DWORD size, char* buffer) {
  if (buffer == nullptr || size == 0) return 0;
  if (getcwd(buffer, size) == nullptr) return 0;
  return static_cast<DWORD>(strlen(buffer));
}

DWORD GetCurrentProcessId() { return static_cast<DWORD>(getpid()); }

DWORD GetCurrentThreadId() { return static_cast<DWORD>(syscall(SYS_gettid)); }

void OsEnsureFixedAddressLayout(char** argv) {
  int current = personality(0xffffffff);
  if (current == -1 || (current & ADDR_NO_RANDOMIZE) != 0) return;
  if (personality(static_cast<unsigned long>(current) | ADDR_NO_RANDOMIZE) == -1) return;
  // Mended: the real path with the original argv[0], so the process keeps
  // its name (comm, ps, pgrep, perf) instead of becoming "exe".
  char path[4096];
  if (GetModuleFileNameA(nullptr, path, sizeof path) > 0) execv(path, argv);
  execv("/proc/self/exe", argv);
  // The program goes on with the layout it has; the game heap says so if its
  // range is taken.
}

HINSTANCE OsExecutableInstance() { return reinterpret_cast<HINSTANCE>(&__executable_start); }

unsigned int _controlfp(unsigned int value, unsigned int mask) {
  uint16_t cw;
  __asm__ volatile("fnstcw %0" : "=m"(cw));
  unsigned int current;
  switch ((cw >> 8) & 3) {
    case 0: current = _PC_24; break;
    case 2: current = _PC_53; break;
    default: current = _PC_64; break;
  }
  if (mask & _MCW_PC) {
    unsigned int pc = (value & _MCW_PC);
    unsigned bits = pc == _PC_24 ? 0u : pc == _PC_53 ? 2u : 3u;
    cw = static_cast<uint16_t>((cw & ~0x300u) | (bits << 8));
    __asm__ volatile("fldcw %0" : : "m"(cw));
    current = pc;
  }
  return current;
}
