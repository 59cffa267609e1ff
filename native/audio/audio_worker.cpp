#include "audio/audio_worker.h"

#include <cstdint>

#include "audio/audio_engine.h"
#include "audio/audio_streams.h"
#include "audio/image_vars.h"
#include "os/com.h"
#include "platform/lockstep.h"
#include "platform/replay/recorded_hooks.h"

namespace {

constexpr uint32_t kServicePeriodMs = 92;

}  // namespace

void OriginalAudioWorker(void*) {
  CoInitialize(nullptr);
  while (__atomic_load_n(&g_audioWorkerStopRequested, __ATOMIC_ACQUIRE) == 0) {
    uint32_t start = GetTickCount();
    AudioEngine* engine = __atomic_load_n(&g_audioWorkerOwner, __ATOMIC_ACQUIRE);
    if (engine != nullptr) OriginalAudioTimerCallback(0, 0, engine, 0, 0);
    uint32_t elapsed = GetTickCount() - start;
    Sleep(elapsed < kServicePeriodMs ? kServicePeriodMs - elapsed : 0);
  }
  CoUninitialize();
  __atomic_store_n(&g_audioWorkerStopped, 1, __ATOMIC_RELEASE);
}

void OriginalAudioTimerCallback(uint32_t, uint32_t, AudioEngine* engine, uintptr_t, uintptr_t) {
  ServiceOriginalAudioStreams(engine);
}

void ServiceOriginalAudioStreams(AudioEngine* engine) {
  AudioEngineLock lock(engine);
  if (engine->suspended != 0) return;
  for (AudioStreamRecord* stream = engine->streams; stream != nullptr; stream = stream->next)
    if (stream->playing != 0) RefillOriginalAudioStream(engine, stream, kRefillNextSegment);
}
