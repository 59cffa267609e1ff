// The town scene's building puffs and the draws that smoke markers share
// with them. First versions: until the town scene brings the puffs' own
// animations, a puff is a picture-less effect that ends on its first
// update, and the draws show whatever step the effect plays.
#pragma once

#include <cstdint>

#include "runtime/records.h"

// A puff at the point (the last argument is 0 for every caller); null when
// no effect record is free.
OriginalEntity* CreateOriginalBuildingMarkerEffect(int32_t x, int32_t y, int32_t z, int32_t kind);
void DrawOriginalBuildingMarkerEffect(OriginalEntity* effect, int32_t x, int32_t y);
// The same through the translucency table, for high detail.
void CompositeOriginalBuildingMarkerEffect(OriginalEntity* effect, int32_t x, int32_t y);
