// The game heap arena against glibc malloc on the same sequence of
// allocations and frees: a small-block churn (16 to 4096 bytes) and one
// where 5 % of the blocks are 4 to 64 KB. Target: both at most 1.0x glibc.
// Each run reports the committed bytes at its peak.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <cstdint>
#include <cstdlib>
#include <vector>

#include "runtime/arena.h"

namespace {

constexpr int kSlots = 4096;
constexpr int kSteps = 1 << 16;

struct Step {
  uint16_t slot;
  uint32_t size;
};

// One fixed sequence: a slot that holds a block frees it, an empty one
// allocates. Sizes lean small, as most of the game's blocks are; largePercent
// of the blocks are 4 to 64 KB.
std::vector<Step> MakeSteps(uint32_t largePercent) {
  std::vector<Step> s(kSteps);
  uint32_t state = 12345;
  auto next = [&state] { return state = state * 1664525u + 1013904223u; };
  for (Step& step : s) {
    step.slot = static_cast<uint16_t>((next() >> 8) % kSlots);
    uint32_t r = next() >> 8;
    if ((next() >> 8) % 100 < largePercent) step.size = 4096 + (r >> 2) % (61441);
    else step.size = r % 4 == 0 ? 16 + (r >> 4) % 4081 : 16 + (r >> 4) % 241;
  }
  return s;
}

const std::vector<Step>& Steps(uint32_t largePercent) {
  static std::vector<Step> small = MakeSteps(0);
  static std::vector<Step> large = MakeSteps(5);
  return largePercent == 0 ? small : large;
}

uint64_t GlibcCommitted() {
  struct mallinfo2 info = mallinfo2();
  return info.arena + info.hblkhd;
}

uint64_t ArenaCommitted() { return arena::g_committed - arena::g_base; }

template <void* (*Alloc)(uint32_t), void (*Free)(void*)>
void Pass(const std::vector<Step>& steps, std::vector<void*>& slots, uint64_t (*committed)(), uint64_t* peak) {
  int n = 0;
  for (const Step& step : steps) {
    void*& slot = slots[step.slot];
    if (slot != nullptr) {
      Free(slot);
      slot = nullptr;
    } else {
      slot = Alloc(step.size);
      static_cast<char*>(slot)[0] = 1;
    }
    if (peak != nullptr && (++n & 255) == 0 && committed() > *peak) *peak = committed();
  }
}

template <void* (*Alloc)(uint32_t), void (*Free)(void*)>
void Churn(benchmark::State& state, uint32_t largePercent, uint64_t (*committed)()) {
  const std::vector<Step>& steps = Steps(largePercent);
  std::vector<void*> slots(kSlots, nullptr);
  uint64_t peak = committed();
  Pass<Alloc, Free>(steps, slots, committed, &peak);  // once untimed, for the peak
  for (auto _ : state) {
    Pass<Alloc, Free>(steps, slots, nullptr, nullptr);
    benchmark::ClobberMemory();
  }
  uint64_t after = committed();
  for (void*& slot : slots) Free(slot);
  state.SetItemsProcessed(state.iterations() * kSteps);
  state.counters["peak_committed_bytes"] = static_cast<double>(peak);
  state.counters["committed_after_bytes"] = static_cast<double>(after);
}

void* GlibcAlloc(uint32_t size) { return malloc(size); }
void GlibcFree(void* p) { free(p); }

void Glibc(benchmark::State& state, uint32_t largePercent) {
  Churn<GlibcAlloc, GlibcFree>(state, largePercent, GlibcCommitted);
}
void Arena(benchmark::State& state, uint32_t largePercent) {
  Churn<OriginalMalloc, OriginalFree>(state, largePercent, ArenaCommitted);
}

}  // namespace

BENCHMARK_CAPTURE(Glibc, small_16_to_4096, 0);
BENCHMARK_CAPTURE(Arena, small_16_to_4096, 0);
BENCHMARK_CAPTURE(Glibc, large5pct_4k_to_64k, 5);
BENCHMARK_CAPTURE(Arena, large5pct_4k_to_64k, 5);
