// First versions of the town scene's services that the battle view calls:
// no town scene is built yet, so a battle near a town fights on open ground.
// Each is replaced by its own.
#pragma once

#include <cstdint>

// Loads the scene of g_battleTownIndex; nonzero, as a load with nothing to
// load succeeds.
int32_t LoadOriginalTownSceneResources();
// Releases the loaded scene; there is none.
void ReleaseOriginalTownSceneResources();
// Clears the town's cash targets and its active and pending buildings; none
// is kept yet.
void ResetOriginalTownSceneBuildingState();
// The goods lost to burned buildings; no building burns yet.
void UpdateOriginalTownResourceLevels();
// The town battle's exit steps (every caller passes 0); no pools, party or
// terms exist yet.
void DispatchOriginalTownExitSteps(int32_t flag);
// Caches the town building surface's pixels for the units' probes; there is
// no surface yet, so nothing is cached and every probe sees open ground.
void CacheOriginalTownSurfacePixels(void* surface);
