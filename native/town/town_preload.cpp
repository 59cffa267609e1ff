#include "town/town_preload.h"

// The town scenes and their sprite bundles are not loaded by this edition
// yet, so the preload has nothing to bring in and ends at once.
void EnterOriginalNearestTownScene(void*) {}
