// One battle step's update of g_soundTable with every voice playing and
// following an owner, beside a memcpy of the table's 9,000 bytes. Target:
// the update at most 2 % of a 16.7 ms frame ("frame_pct").
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <cstring>

#include "audio/image_vars.h"
#include "bench_buffer.h"
#include "platform/dsound_device.h"
#include "platform/mixer_device.h"
#include "platform/platform_core.h"

namespace {

constexpr size_t kTableBytes = 45 * sizeof(SoundTableEntry);
AudioEngine g_benchEngine;
OriginalEntity g_benchOwner;

ShimSoundBuffer* NewEffectBuffer(ShimSoundDevice* device) {
  WAVEFORMATEX format{WAVE_FORMAT_PCM, 1, 22050, 44100, 2, 16, 0};
  DSBUFFERDESC description{};
  description.dwSize = sizeof description;
  description.dwFlags = 0xE8;
  description.dwBufferBytes = 4410;
  description.lpwfxFormat = &format;
  ShimSoundBuffer* buffer = nullptr;
  device->table->CreateSoundBuffer(device, &description, &buffer, nullptr);
  return buffer;
}

// Every voice of the table loaded, playing, following one owner in battle.
void PlayEveryVoice() {
  static bool done = false;
  if (done) return;
  done = true;
  setenv("SALTMARROW_AUDIO_DEVICE", "dummy", 1);
  SetAudioGameServices({[] { return 1; }, [] { return 4u; },
                        [](int32_t* x, int32_t* y) {
                          *x = 0;
                          *y = 0;
                        },
                        nullptr, nullptr});
  ConstructOriginalAudioOwner(&g_benchEngine);
  void* device = nullptr;
  DirectSoundCreate(nullptr, &device, nullptr);
  ShimDirectSoundShutdown();  // only the update runs
  g_benchEngine.device = static_cast<ShimSoundDevice*>(device);
  g_benchEngine.deviceMade = 1;
  g_audioEngineOwner = &g_benchEngine;
  g_audioEnabled = 1;
  g_effectsVolume = 7500;
  g_benchOwner.x = 6000;
  g_benchOwner.y = 14000;
  for (SoundTableEntry* entry = g_soundTable; entry->voiceCount != 0; ++entry)
    for (int32_t v = 0; v < entry->voiceCount; ++v) {
      AudioHandleRecord made{};
      made.buffer = NewEffectBuffer(g_benchEngine.device);
      made.size = 4410;
      SoundVoiceSlot& slot = entry->voices[v];
      RegisterOriginalAudioHandle(&g_benchEngine, &made, &slot.handle);
      PlayOriginalAudioHandle(&g_benchEngine, slot.handle, 1);
      slot.flags = kVoiceLoaded | kVoiceInWorld | kVoiceFollowsOwner;
      slot.owner = static_cast<uint32_t>(reinterpret_cast<uintptr_t>(&g_benchOwner));
      slot.volume = 200;
    }
}

void Frame(benchmark::State& state) {
  state.counters["frame_pct"] =
      benchmark::Counter(state.iterations() * 16.7e-3 / 100.0, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_UpdateSoundTable(benchmark::State& state) {
  PlayEveryVoice();
  for (auto _ : state) {
    UpdateOriginalSoundTable(g_soundTable);
    benchmark::ClobberMemory();
  }
  Frame(state);
}
BENCHMARK(BM_UpdateSoundTable);

void BM_CopySoundTable(benchmark::State& state) {
  BenchBuffer<uint8_t> source = PageBuffer(kTableBytes, 0x5a), target = PageBuffer(kTableBytes);
  for (auto _ : state) {
    memcpy(target.get(), source.get(), kTableBytes);
    benchmark::ClobberMemory();
  }
  Frame(state);
}
BENCHMARK(BM_CopySoundTable);

}  // namespace
