// One second of game sound: the worker's passes (every 92 ms) refilling six
// looping streams (the music, the secondary stream and four ambient
// channels) from their WAV files, and the mixer mixing them with 16 effect
// voices, against a memcpy of the same stream and output bytes. Target: at
// most 2 % of a second. "second_pct" is the share of a second one run takes.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "audio/image_vars.h"
#include "bench_buffer.h"
#include "fixtures/audio_files.h"
#include "fixtures/scratch_tree.h"
#include "os/critical_section.h"
#include "platform/dsound_buffer.h"
#include "platform/dsound_create.h"
#include "platform/dsound_device.h"
#include "platform/mixer.h"

namespace {

constexpr int kStreams = 6;
constexpr int kEffects = 16;
constexpr uint32_t kPasses = 11;  // 92-ms worker periods in a second
constexpr uint32_t kStreamBytesPerSecond = 22050 * 4;

struct Setup {
  ScratchTree tree{{"Audio"}};
  AudioEngine engine{};
  int32_t ids[kStreams] = {};
  ShimSoundBuffer* effects[kEffects] = {};
};

Setup* MakeSetup() {
  auto* setup = new Setup;
  ConstructOriginalAudioOwner(&setup->engine);
  setup->engine.device = NewSoundDevice();
  setup->engine.deviceMade = 1;
  for (int s = 0; s < kStreams; ++s) {
    std::string path = "Audio/Stream" + std::to_string(s) + ".wav";
    std::vector<uint8_t> file = MusicWav(MusicSamples(static_cast<uint32_t>(s), 66150));
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(file.data()), static_cast<std::streamsize>(file.size()));
    uint32_t flags = (s < 2 ? kAudioStreamFrequencyAndVolume : kAudioStreamPanAndVolume) | kAudioStreamLoop;
    AudioBufferParameters parameters{0, 0, -600};
    if (!LoadOriginalAudioStream(&setup->engine, path.c_str(), &setup->ids[s], flags, &parameters, nullptr)) abort();
  }
  for (int v = 0; v < kEffects; ++v) {
    uint32_t bytes = 44100 + 2 * v;
    ShimSoundData* data = NewSoundData(bytes);
    for (uint32_t i = 0; i < bytes; ++i) data->bytes[i] = static_cast<uint8_t>(i * 31 + v);
    uint32_t caps = DSBCAPS_CTRLVOLUME | DSBCAPS_CTRLPAN;
    ShimSoundBuffer* b = NewBuffer(nullptr, caps, data, {1, 16, 22050}, caps);
    b->volume = -(v * 100);
    b->pan = (v % 5 - 2) * 1000;
    b->playing = 1;
    b->looping = 1;
    setup->effects[v] = b;
  }
  return setup;
}

// Each run of the case makes its own voices, so none may outlive it.
void FreeSetup(Setup* setup) {
  for (int32_t id : setup->ids) ReleaseOriginalAudioStream(&setup->engine, id);
  for (ShimSoundBuffer* b : setup->effects) Buffer_Release(b);
  Device_Release(setup->engine.device);
  DeleteCriticalSection(&setup->engine.lock);
  delete setup;
}

void BM_StreamsOneSecond(benchmark::State& state) {
  setenv("SALTMARROW_MIXER_RATE", "22050", 1);
  ReadMixerRate();
  Setup* setup = MakeSetup();
  BenchBuffer<int16_t> out = PageBuffer<int16_t>(2 * g_mixerRate);
  uint32_t perPass = g_mixerRate / kPasses;
  for (auto _ : state) {
    uint32_t done = 0;
    for (uint32_t pass = 0; pass < kPasses; ++pass) {
      uint32_t frames = pass + 1 == kPasses ? g_mixerRate - done : perPass;
      for (uint32_t mixed = 0; mixed < frames; mixed += g_mixerSamples) {
        uint32_t n = frames - mixed < g_mixerSamples ? frames - mixed : g_mixerSamples;
        MixCallback(nullptr, reinterpret_cast<uint8_t*>(out.get() + 2 * (done + mixed)), static_cast<int>(n * 4));
      }
      done += frames;
      ServiceOriginalAudioStreams(&setup->engine);
    }
    benchmark::DoNotOptimize(out.get());
    benchmark::ClobberMemory();
  }
  state.counters["second_pct"] =
      benchmark::Counter(state.iterations() / 100.0, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  FreeSetup(setup);
}

void BM_MemcpySameBytes(benchmark::State& state) {
  size_t bytes = kStreams * kStreamBytesPerSecond + 22050 * 4;
  BenchBuffer<uint8_t> from = PageBuffer<uint8_t>(bytes, 1);
  BenchBuffer<uint8_t> to = PageBuffer<uint8_t>(bytes);
  for (auto _ : state) {
    memcpy(to.get(), from.get(), bytes);
    benchmark::DoNotOptimize(to.get());
    benchmark::ClobberMemory();
  }
}

BENCHMARK(BM_MemcpySameBytes)->Name("Memcpy/six_streams_and_output_one_second");
BENCHMARK(BM_StreamsOneSecond)->Name("Streams/six_refilled_16_effects_one_second")->Unit(benchmark::kMillisecond);

}  // namespace
