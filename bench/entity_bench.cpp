// Why the entity pools exist: an effect allocated and released again (the
// newest entity, at the head of its class list) with 256 effects alive,
// against OriginalMalloc and OriginalFree of the same record size with 256
// blocks alive. Then the release of the oldest of 2,048 live entities, which
// walks the singly linked class list, with its reallocation.
#include <benchmark/benchmark.h>

#include <vector>

#include "entity/entity.h"
#include "runtime/arena.h"

namespace {

constexpr uint32_t kEffectClass = 2;
constexpr int kLiveEffects = 256;
constexpr int kLiveEntities = 2048;

void Populate(int count) {
  ReleaseAllOriginalEntities();
  for (int i = 0; i < count; ++i) AllocateOriginalEntityByClass(kEffectClass);
}

void BM_EffectAllocateRelease(benchmark::State& state) {
  Populate(kLiveEffects);
  for (auto _ : state) {
    OriginalEntity* effect = AllocateOriginalEntityByClass(kEffectClass);
    benchmark::DoNotOptimize(effect);
    ReleaseOriginalEntity(effect);
  }
  ReleaseAllOriginalEntities();
}
BENCHMARK(BM_EffectAllocateRelease);

void BM_HeapMallocFreeSameSize(benchmark::State& state) {
  uint32_t size = OriginalEntityClassAllocationSize(kEffectClass, 300);
  std::vector<void*> live;
  for (int i = 0; i < kLiveEffects; ++i) live.push_back(OriginalMalloc(size));
  for (auto _ : state) {
    void* block = OriginalMalloc(size);
    benchmark::DoNotOptimize(block);
    OriginalFree(block);
  }
  for (void* block : live) OriginalFree(block);
}
BENCHMARK(BM_HeapMallocFreeSameSize);

// The oldest entity is the tail of its class list: its release walks all
// 2,048, and the allocation that follows makes the next one the oldest.
void BM_ReleaseOldestOf2048(benchmark::State& state) {
  Populate(kLiveEntities);
  for (auto _ : state) {
    auto* oldest = static_cast<OriginalEntity*>(og_alias_g_activeEntityHead);
    ReleaseOriginalEntity(oldest);
    benchmark::DoNotOptimize(AllocateOriginalEntityByClass(kEffectClass));
  }
  ReleaseAllOriginalEntities();
}
BENCHMARK(BM_ReleaseOldestOf2048);

}  // namespace
