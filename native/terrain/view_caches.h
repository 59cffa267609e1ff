// The terrain caches of the close views brought up to the camera: the
// battle ring grid with its work pixels and the overview minimap, and the
// sailing cell cache; and the battle mesh's water waves.
#pragma once

#include <cstdint>

// Brings the caches of the active view (battle or sailing; no other) up to
// the camera origin; force rebuilds every cache from scratch. Nothing
// without the view's cache.
void UpdateWorldViewCaches(int force);
// Moves the heights of the wave corners of the mesh around the camera.
void UpdateOriginalTerrainWaves(int32_t phase, int32_t amplitude);

// The two views' halves of the update: the battle ring grid, work pixels
// and minimap (view_caches_battle.cpp), the sailing cells (view_caches.cpp).
void UpdateBattleTerrainCaches(int force);
void UpdateSailingTerrainCache(int force);
