// The baseline of the world benchmarks that measure against a frame: a
// copy of the 800 x 600 frame between page-aligned buffers.
#pragma once

#include <benchmark/benchmark.h>

#include <cstring>

#include "bench_buffer.h"

inline void BenchFrameCopy(benchmark::State& state) {
  constexpr size_t kFrameBytes = 800 * 600;
  BenchBuffer<uint8_t> source = PageBuffer(kFrameBytes, 0x5a), target = PageBuffer(kFrameBytes);
  for (auto _ : state) {
    memcpy(target.get(), source.get(), kFrameBytes);
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(kFrameBytes));
}
