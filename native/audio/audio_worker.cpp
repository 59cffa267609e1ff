#include "audio/audio_worker.h"

#include <cstdint>

#include "platform/lockstep.h"

namespace {

constexpr uint32_t kServiceMs = 10;
int32_t g_audioWorkerStop;

}  // namespace

void RequestOriginalAudioWorkerStop(int stop) { __atomic_store_n(&g_audioWorkerStop, stop, __ATOMIC_RELEASE); }

// No stream is mixed by this edition yet: the worker only keeps its service
// period, through the lock-step aware Sleep, until it is stopped.
void OriginalAudioWorker(void*) {
  while (__atomic_load_n(&g_audioWorkerStop, __ATOMIC_ACQUIRE) == 0) Sleep(kServiceMs);
}
