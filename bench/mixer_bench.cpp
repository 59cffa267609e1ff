// One second of mixed output from 32 looping voices, at the game's 22050 Hz
// (linear) and at 44100 Hz (the 6-tap sinc path), against memset of the
// same output bytes. Targets: 22050 Hz at most 1 % of a second of CPU, the
// sinc path at most 3 %. "second_pct" is the share of a second one run takes.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <cstring>
#include <vector>

#include "bench_buffer.h"

#include "platform/dsound_buffer.h"
#include "platform/dsound_create.h"
#include "platform/mixer.h"

namespace {

void MakeVoices() {
  EnsureSoundLock();
  while (g_buffers != nullptr) {
    g_buffers->count = 1;
    Buffer_Release(g_buffers);
  }
  for (int v = 0; v < 32; ++v) {
    bool stereo = v % 2 == 0;
    PcmFormat format{stereo ? 2u : 1u, stereo ? 16u : 8u, stereo ? 22050u : 11025u};
    uint32_t bytes = 65536 + 4 * v;
    ShimSoundData* data = NewSoundData(bytes);
    for (uint32_t i = 0; i < bytes; ++i) data->bytes[i] = static_cast<uint8_t>(i * 37 + v);
    uint32_t caps = DSBCAPS_CTRLVOLUME | DSBCAPS_CTRLPAN;
    ShimSoundBuffer* b = NewBuffer(nullptr, caps, data, format, caps);
    b->volume = -(v * 50);
    b->pan = (v % 5 - 2) * 1000;
    b->playing = 1;
    b->looping = 1;
  }
}

void UseRate(const char* rate) {
  setenv("SALTMARROW_MIXER_RATE", rate, 1);
  ReadMixerRate();
}

void MixOneSecond(benchmark::State& state, const char* rate) {
  UseRate(rate);
  MakeVoices();
  BenchBuffer<int16_t> out = PageBuffer<int16_t>(2 * g_mixerRate);
  for (auto _ : state) {
    for (uint32_t done = 0; done < g_mixerRate; done += g_mixerSamples) {
      uint32_t n = g_mixerRate - done < g_mixerSamples ? g_mixerRate - done : g_mixerSamples;
      MixCallback(nullptr, reinterpret_cast<uint8_t*>(out.get() + 2 * done), static_cast<int>(n * 4));
    }
    benchmark::DoNotOptimize(out.get());
    benchmark::ClobberMemory();
  }
  state.counters["second_pct"] =
      benchmark::Counter(state.iterations() / 100.0, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void MemsetOneSecond(benchmark::State& state, const char* rate) {
  UseRate(rate);
  size_t count = 2 * g_mixerRate;
  BenchBuffer<int16_t> out = PageBuffer<int16_t>(count);
  for (auto _ : state) {
    memset(out.get(), static_cast<int>(state.iterations() & 0x7F), count * sizeof(int16_t));
    benchmark::DoNotOptimize(out.get());
    benchmark::ClobberMemory();
  }
}

void BM_Mix32Voices22050(benchmark::State& state) { MixOneSecond(state, "22050"); }
void BM_Memset22050(benchmark::State& state) { MemsetOneSecond(state, "22050"); }
void BM_Mix32Voices44100Sinc(benchmark::State& state) { MixOneSecond(state, "44100"); }
void BM_Memset44100(benchmark::State& state) { MemsetOneSecond(state, "44100"); }

BENCHMARK(BM_Memset22050)->Name("Memset/one_second_stereo16_22050");
BENCHMARK(BM_Mix32Voices22050)->Name("Mix/32_looping_voices_one_second_22050_linear")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Memset44100)->Name("Memset/one_second_stereo16_44100");
BENCHMARK(BM_Mix32Voices44100Sinc)->Name("Mix/32_looping_voices_one_second_44100_sinc")->Unit(benchmark::kMillisecond);

}  // namespace
