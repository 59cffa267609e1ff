// The live-surface list: up to 1024 surfaces, for the high-resolution
// renderer's lookups only. A surface beyond the 1024th works unlisted.
// Changed under the DirectDraw lock.
#pragma once

#include <cstdint>

#include "platform/ddraw_types.h"

constexpr int32_t kLiveSurfaceLimit = 1024;

void LiveAdd(ShimSurface* surface);
// Moves the last entry into the freed slot.
void LiveRemove(ShimSurface* surface);
int32_t LiveCount();
// The first listed surface whose pixels hold address, else null.
ShimSurface* ShimSurfaceFromPixels(const void* address);
// Wipes the object pool as PlatformPoolReset does, first freeing the bits
// of every listed surface, which live outside the pool and which the wipe
// would otherwise lose. For tests that end with surfaces still held.
void LiveResetPool();
