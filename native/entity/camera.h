// The world view's camera: the wanted origin (target) and the applied one
// (origin) that every world-to-screen conversion uses.
#pragma once

#include <cstdint>

// The world's extent in world units; the target is clamped to it.
constexpr int32_t kWorldMaxX = 245760000;
constexpr int32_t kWorldMaxY = 163840000;

// Called at the start of every simulation step and by the battle view's
// initializer. With the target unchanged and force false it does nothing;
// else it clamps the target into the world (the battle view pulls it
// toward the player's forces), makes it the origin outside the Caribbean
// map and rebuilds the view caches around it.
void ApplyWorldViewCamera(int force);
