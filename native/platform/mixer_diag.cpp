#include "platform/mixer_diag.h"

#include <cstring>

#include "os/clock.h"
#include "os/process_info.h"
#include "platform/platform_core.h"
#include "platform/sound_buffer.h"

int32_t g_audioTrace = -1;
int32_t g_audioDiagEnabled;
AudioDiagEntry g_audioDiag[kAudioDiagEntries];
uint32_t g_audioDiagCount;
uint64_t g_audioDiagFirstTicks;
uint64_t g_audioDiagPreviousTicks;

namespace {

const ShimSoundBuffer* MusicStream() {
  for (const ShimSoundBuffer* b = g_buffers; b != nullptr; b = b->next) {
    if (b->playing && b->looping && !(b->caps & DSBCAPS_PRIMARYBUFFER) && b->channels == 2 && b->data != nullptr &&
        b->data->size == kMusicStreamBytes)
      return b;
  }
  return nullptr;
}

uint32_t Peak(const uint8_t* output, int length) {
  uint32_t peak = 0;
  for (int i = 0; i + 1 < length; i += 2) {
    int16_t sample;
    memcpy(&sample, output + i, 2);
    uint32_t magnitude = sample < 0 ? static_cast<uint32_t>(-static_cast<int32_t>(sample)) : sample;
    if (magnitude > peak) peak = magnitude;
  }
  return peak;
}

uint64_t CounterFrequency() {
  LARGE_INTEGER frequency;
  QueryPerformanceFrequency(&frequency);
  return frequency.QuadPart > 0 ? static_cast<uint64_t>(frequency.QuadPart) : 1000000000ull;
}

}  // namespace

int AudioTracing() {
  int32_t trace = __atomic_load_n(&g_audioTrace, __ATOMIC_ACQUIRE);
  if (trace >= 0) return trace;
  char value[16];
  DWORD length = GetEnvironmentVariableA("SALTMARROW_AUDIO_TRACE", value, sizeof value);
  trace = length != 0 && length < sizeof value && value[0] == '1';
  __atomic_store_n(&g_audioTrace, trace, __ATOMIC_RELEASE);
  return trace;
}

uint64_t AudioDiagTicks() {
  LARGE_INTEGER counter;
  QueryPerformanceCounter(&counter);
  return static_cast<uint64_t>(counter.QuadPart);
}

void AudioDiagCapture(uint64_t t0, const uint8_t* output, int length) {
  if (g_audioDiagCount >= kAudioDiagEntries) return;
  const ShimSoundBuffer* music = MusicStream();
  if (music == nullptr && g_audioDiagCount == 0) return;
  AudioDiagEntry& entry = g_audioDiag[g_audioDiagCount];
  entry.ticks = t0;
  entry.gap = g_audioDiagCount == 0 ? 0 : t0 - g_audioDiagPreviousTicks;
  entry.work = AudioDiagTicks() - t0;
  entry.frames = static_cast<uint32_t>(length) / 4;
  entry.peak = Peak(output, length);
  entry.musicId = music != nullptr ? music->id : 0;
  entry.musicCursor = music != nullptr ? static_cast<uint32_t>((music->cursor >> 32) * music->blockAlign) : 0;
  if (g_audioDiagCount == 0) g_audioDiagFirstTicks = t0;
  g_audioDiagPreviousTicks = t0;
  ++g_audioDiagCount;
}

void AudioDiagReport() {
  if (!g_audioDiagEnabled) return;
  AudioDiagEntry copy[kAudioDiagEntries];
  uint32_t count;
  uint64_t first;
  {
    SoundLockGuard lock;
    count = g_audioDiagCount;
    first = g_audioDiagFirstTicks;
    memcpy(copy, g_audioDiag, sizeof(AudioDiagEntry) * count);
  }
  double perMs = static_cast<double>(CounterFrequency() / 1000);
  PlatformLog("audio-diag: %lu startup callbacks captured", count);
  for (uint32_t i = 0; i < count; ++i) {
    const AudioDiagEntry& e = copy[i];
    PlatformLog("audio-diag: t=%.1f gap=%.1f work=%.1f ms frames=%lu peak=%lu music=#%lu cursor=%lu",
                (e.ticks - first) / perMs, e.gap / perMs, e.work / perMs, e.frames, e.peak, e.musicId, e.musicCursor);
  }
}
