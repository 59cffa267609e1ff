// The drifting sea effects of the battle view and the update and draw
// callbacks the ship's own effects share (the broadside's flash, splashes,
// debris): an effect moves along its heading until its animation ends and
// is drawn through the translucency remap.
#pragma once

#include <cstdint>

#include "runtime/records.h"

constexpr int32_t kAmbientSpreadX = 19072, kAmbientOffsetX = 4768;
constexpr int32_t kAmbientSpreadY = 36736, kAmbientOffsetY = 9184;

// One drifting sea effect near the battle camera, where the terrain there
// is water; none elsewhere or when no record is free.
void CreateOriginalAmbientShipEffect();
int UpdateOriginalAmbientShipEffect(OriginalEntity* effect);
void DrawOriginalAmbientShipEffect(OriginalEntity* effect, int32_t x, int32_t y);
