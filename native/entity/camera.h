// The world view's camera: the wanted origin (target) and the applied one
// (origin) that every world-to-screen conversion uses.
#pragma once

#include <cstdint>

// The world's extent in world units; the target is clamped to it.
constexpr int32_t kWorldMaxX = 245760000;
constexpr int32_t kWorldMaxY = 163840000;

// Called at the start of every simulation step. With the target unchanged
// and force false it does nothing; else it clamps the target into the world
// and, outside the Caribbean map, makes it the origin. The battle view's
// constraint and the rebuild of the view caches come with those views.
void ApplyWorldViewCamera(int force);
