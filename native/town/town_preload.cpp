#include "town/town_preload.h"

#include "runtime/game_thread_start.h"

int32_t g_townPreloadRunning;

// The town scenes and their sprite bundles are not loaded by this edition
// yet, so the preload has nothing to bring in and ends at once.
void EnterOriginalNearestTownScene(void*) { __atomic_store_n(&g_townPreloadRunning, 0, __ATOMIC_RELEASE); }

// Mended: a second worker started while the first still swaps the scene
// would release and load the same scene twice at once; one runs at a time.
int StartOriginalTownScenePreload() {
  if (__atomic_exchange_n(&g_townPreloadRunning, 1, __ATOMIC_ACQ_REL) != 0) return 0;
  if (BeginGameThread(EnterOriginalNearestTownScene, 0, nullptr) != kBeginThreadFailed) return 1;
  __atomic_store_n(&g_townPreloadRunning, 0, __ATOMIC_RELEASE);
  return 0;
}
