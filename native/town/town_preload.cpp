#include "town/town_preload.h"

#include "entity/draw_queue.h"
#include "entity/world_geometry.h"
#include "os/handle.h"
#include "os/thread.h"
#include "platform/lockstep.h"
#include "runtime/game_thread_start.h"
#include "town/image_vars.h"
#include "town/town_scene.h"

int32_t g_townPreloadRunning;

namespace {

// Zeroed, it works without initialisation.
CRITICAL_SECTION townSceneLock;

// Mended: the swap holds the scene's lock throughout, and the battle frame
// holds it over its entity update and draw, so neither sees the rings, lists
// and bundles half changed. Queued draws may name entities the swap
// released: the frame draws none of them, and queues afresh on its next step.
void SwapScene() {
  TownSceneGuard guard;
  ResetAllOriginalEntityViewAnimations();
  ReleaseOriginalTownSceneResources();
  ResetOriginalDrawQueues();
  LoadOriginalTownSceneNearCamera();
  ResetOriginalDrawQueues();
}

}  // namespace

void LockOriginalTownScene() { EnterCriticalSection(&townSceneLock); }

void UnlockOriginalTownScene() { LeaveCriticalSection(&townSceneLock); }

void EnterOriginalNearestTownScene(void*) {
  // Best effort: a thread whose priority cannot be lowered loads all the same.
  SetThreadPriority(GetCurrentThread(), THREAD_PRIORITY_BELOW_NORMAL);
  SwapScene();
  __atomic_store_n(&g_townPreloadRunning, 0, __ATOMIC_RELEASE);
}

// Mended: a second worker started while the first still swaps the scene
// would release and load the same scene twice at once; one runs at a time.
int StartOriginalTownScenePreload() {
  if (__atomic_exchange_n(&g_townPreloadRunning, 1, __ATOMIC_ACQ_REL) != 0) return 0;
  if (BeginGameThread(EnterOriginalNearestTownScene, 0, nullptr) != kBeginThreadFailed) return 1;
  __atomic_store_n(&g_townPreloadRunning, 0, __ATOMIC_RELEASE);
  return 0;
}
