#include "town/town_scene_links.h"

int32_t LoadOriginalTownSceneResources() { return 1; }
void ReleaseOriginalTownSceneResources() {}
void ResetOriginalTownSceneBuildingState() {}
void UpdateOriginalTownResourceLevels() {}
void DispatchOriginalTownExitSteps(int32_t) {}
void CacheOriginalTownSurfacePixels(void*) {}
