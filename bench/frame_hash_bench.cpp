// The frame hash against a bare FNV-1a chain over the same 64-bit words, in
// the same run, on a populated image: every hashed variable filled with
// random words of which one in eight is the native address of an image
// variable, so the canonical form has work to do. Target: at most 1.3x.
#include <benchmark/benchmark.h>

#include <cstring>

#include "app/image_tables.h"
#include "platform/replay/frame_hash.h"
#include "runtime/image.h"
#include "runtime/image_state.h"

namespace {

constexpr uint64_t kFnvBasis = 0xcbf29ce484222325ull;
constexpr uint64_t kFnvPrime = 0x100000001b3ull;

// Calls fn(bytes, length, start) for each hashed variable, as the hash walks them.
template <typename Fn>
void EachHashedVariable(Fn fn) {
  const OriginalImageTables& tables = ActiveImageTables();
  uint32_t first = 0, end = 0;
  GlobalsHashedEntryRange(&first, &end);
  for (uint32_t row = first; row < end && row < tables.globalCount; ++row) {
    const OriginalGlobalEntry& entry = tables.globals[row];
    if (MaskTouches(entry.imageAddress, GlobalsOriginalExtent(row))) continue;
    size_t start = entry.imageAddress < kOriginalHashStart ? kOriginalHashStart - entry.imageAddress : 0;
    fn(reinterpret_cast<uint8_t*>(entry.nativeAddress), static_cast<size_t>(entry.naturalSize), start);
  }
}

void Populate() {
  const OriginalImageTables& tables = ActiveImageTables();
  uint64_t state = 88172645463325252ull;
  auto next = [&state] {
    state ^= state << 13;
    state ^= state >> 7;
    state ^= state << 17;
    return state;
  };
  EachHashedVariable([&](uint8_t* bytes, size_t length, size_t) {
    for (size_t a = 0; a + 8 <= length; a += 8) {
      uint64_t r = next(), word = r;
      if (r % 8 == 0) {
        const OriginalGlobalEntry& target = tables.globals[(r >> 8) % tables.globalCount];
        word = target.nativeAddress + (target.naturalSize > 0 ? (r >> 32) % target.naturalSize : 0);
      }
      memcpy(bytes + a, &word, 8);
    }
  });
}

void Ready() {
  static bool ready = [] {
    char message[256];
    GlobalsImageInitialize(message, sizeof message);
    BuildHashMask();
    Populate();
    return true;
  }();
  (void)ready;
}

uint64_t Word(const uint8_t* bytes, size_t count) {
  uint64_t word = 0;
  memcpy(&word, bytes, count);
  return word;
}

// The same words in the same order as the hash, without the canonical form.
uint64_t BareFnv() {
  uint64_t hash = kFnvBasis;
  EachHashedVariable([&hash](const uint8_t* data, size_t length, size_t start) {
    if (start >= length) return;
    size_t a = (start + 7) & ~size_t{7};
    if (a > start) hash = (hash ^ Word(data + start, (a < length ? a : length) - start)) * kFnvPrime;
    for (; a + 8 <= length; a += 8) hash = (hash ^ Word(data + a, 8)) * kFnvPrime;
    if (a < length) hash = (hash ^ Word(data + a, length - a)) * kFnvPrime;
  });
  return hash;
}

void BareFnvChain(benchmark::State& state) {
  Ready();
  for (auto _ : state) benchmark::DoNotOptimize(BareFnv());
}

void FrameHashCanonical(benchmark::State& state) {
  Ready();
  for (auto _ : state) benchmark::DoNotOptimize(FrameHash(12345));
}

}  // namespace

BENCHMARK(BareFnvChain)->Name("BareFnvChain/populated_image_1_in_8_pointers")->Unit(benchmark::kMicrosecond);
BENCHMARK(FrameHashCanonical)->Name("FrameHash/populated_image_1_in_8_pointers")->Unit(benchmark::kMicrosecond);
