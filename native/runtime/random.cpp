#include "runtime/random.h"

#include "runtime/replay/boundary_trace.h"
#include "runtime/replay/replay.h"

thread_local uint32_t g_holdrand = 1;
uint32_t g_originalRandCalls;

namespace {

int32_t Step() {
  g_holdrand = g_holdrand * 214013u + 2531011u;
  return static_cast<int32_t>((g_holdrand >> 16) & 0x7fff);
}

}  // namespace

int32_t OriginalRand() {
  __atomic_fetch_add(&g_originalRandCalls, 1, __ATOMIC_RELAXED);
  return Step();
}

int32_t OriginalRandom() { return Step(); }

int32_t _rand() { return Step(); }

void OriginalSrand(uint32_t seed) {
  uint32_t value = static_cast<uint32_t>(ReplayValue("srand", seed));
  BoundaryTrace("srand %lu", value);
  g_holdrand = value;
}

uint32_t OriginalRandState() { return g_holdrand; }
