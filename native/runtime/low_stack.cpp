#include "runtime/low_stack.h"

#include <sys/mman.h>

#include <atomic>
#include <cstring>

#include "runtime/low_place.h"

namespace {

constexpr size_t kGuardSize = 0x10000;
std::atomic<const char*> lastCommandLine;

// Placed before the log exists: quiet, main() reports a failure itself.
void* PlaceLow(size_t size, const char* label) {
  return LowPlace(size, LowAttemptCommit, nullptr, label, kLowPlaceQuiet);
}

}  // namespace

LowStack RuntimePlaceLowStack(size_t size) {
  auto* block = static_cast<char*>(PlaceLow(size + kGuardSize, "main thread game stack"));
  if (block == nullptr) return {nullptr, 0};
  mprotect(block, kGuardSize, PROT_NONE);
  return {block + kGuardSize, size};
}

char* RuntimeLowCommandLine(int argc, char** argv) {
  size_t length = 1;
  for (int i = 1; i < argc; ++i) length += strlen(argv[i]) + 1;
  auto* line = static_cast<char*>(PlaceLow(length, "command line"));
  if (line == nullptr) return nullptr;
  char* out = line;
  for (int i = 1; i < argc; ++i) {
    if (i > 1) *out++ = ' ';
    size_t n = strlen(argv[i]);
    memcpy(out, argv[i], n);
    out += n;
  }
  *out = 0;
  lastCommandLine.store(line);
  return line;
}

const char* RuntimeLowCommandLineText() { return lastCommandLine.load(); }
