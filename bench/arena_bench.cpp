// Small-block churn, 16 to 4096 bytes, mixed allocations and frees: the game
// heap arena against glibc malloc on the same sequence of operations.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <vector>

#include "runtime/arena.h"

namespace {

constexpr int kSlots = 4096;
constexpr int kSteps = 1 << 16;

struct Step {
  uint16_t slot;
  uint16_t size;
};

// One fixed sequence: a slot that holds a block frees it, an empty one
// allocates. Sizes lean small, as most of the game's blocks are.
const std::vector<Step>& Steps() {
  static std::vector<Step> steps = [] {
    std::vector<Step> s(kSteps);
    uint32_t state = 12345;
    auto next = [&state] { return state = state * 1664525u + 1013904223u; };
    for (Step& step : s) {
      step.slot = static_cast<uint16_t>((next() >> 8) % kSlots);
      uint32_t r = next() >> 8;
      step.size = static_cast<uint16_t>(r % 4 == 0 ? 16 + (r >> 4) % 4081 : 16 + (r >> 4) % 241);
    }
    return s;
  }();
  return steps;
}

template <void* (*Alloc)(uint32_t), void (*Free)(void*)>
void Churn(benchmark::State& state) {
  const std::vector<Step>& steps = Steps();
  std::vector<void*> slots(kSlots, nullptr);
  for (auto _ : state) {
    for (const Step& step : steps) {
      void*& slot = slots[step.slot];
      if (slot != nullptr) {
        Free(slot);
        slot = nullptr;
      } else {
        slot = Alloc(step.size);
        static_cast<char*>(slot)[0] = 1;
      }
    }
    benchmark::ClobberMemory();
  }
  for (void*& slot : slots) Free(slot);
  state.SetItemsProcessed(state.iterations() * kSteps);
}

void* GlibcAlloc(uint32_t size) { return malloc(size); }
void GlibcFree(void* p) { free(p); }

void BM_GlibcMallocChurn(benchmark::State& state) { Churn<GlibcAlloc, GlibcFree>(state); }
void BM_ArenaChurn(benchmark::State& state) { Churn<OriginalMalloc, OriginalFree>(state); }

}  // namespace

BENCHMARK(BM_GlibcMallocChurn);
BENCHMARK(BM_ArenaChurn);
