// The battle view's terrain from its start to its teardown: the battle
// source surface in the built-in battle palette, the battle texture, the
// software frame buffer, the overview scale and the battle terrain cache.
#pragma once

#include <cstdint>

constexpr const char* kBattleTexturePath = "gfx/bigtextures.bmp";
constexpr int32_t kBattleOverviewScale = 512;

// What the battle view's initializer makes of the terrain; whatever an
// earlier battle left is given back first. The caches are filled by the
// first forced view cache update.
void InitializeBattleScreenTerrain();
// After a surface loss: the overview surfaces restored, their image marked
// for a whole redraw, and the camera moved one unit left so that the next
// update runs. The battle view's restore callback: answers 1.
int RestoreBattleTerrainSurfaces(void* unused);
// The battle frame's waves, with the medium detail set: their phase is
// the first wind cell with its low byte replaced by its second byte (the
// waves read the phase's low byte), their amplitude its low byte / 48 + 3.
void UpdateBattleScreenTerrainWaves();
// Gives back everything the set-up made; harmless when there is nothing.
void ReleaseBattleScreenTerrain();
