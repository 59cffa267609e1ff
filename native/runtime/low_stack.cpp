#include "runtime/low_stack.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cstring>

namespace {

constexpr size_t kGuardSize = 0x10000;

void* MapLow(size_t size) {
  void* block = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_32BIT, -1, 0);
  return block == MAP_FAILED ? nullptr : block;
}

}  // namespace

LowStack RuntimePlaceLowStack(size_t size) {
  auto* block = static_cast<char*>(MapLow(size + kGuardSize));
  if (block == nullptr) return {nullptr, 0};
  mprotect(block, kGuardSize, PROT_NONE);
  return {block + kGuardSize, size};
}

char* RuntimeLowCommandLine(int argc, char** argv) {
  size_t length = 1;
  for (int i = 1; i < argc; ++i) length += strlen(argv[i]) + 1;
  auto* line = static_cast<char*>(MapLow(length));
  if (line == nullptr) return nullptr;
  char* out = line;
  for (int i = 1; i < argc; ++i) {
    if (i > 1) *out++ = ' ';
    size_t n = strlen(argv[i]);
    memcpy(out, argv[i], n);
    out += n;
  }
  *out = 0;
  return line;
}
