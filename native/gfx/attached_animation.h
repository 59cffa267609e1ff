// Attached animations: short-lived animations owned by world objects, taken
// from a pool, kept on one ring while they run, advanced once per battle
// update, drawn by their owners, numbered for saved games. An owner's handle
// slot is cleared when its record is released.
#pragma once

#include <cstdint>

#include "runtime/records.h"

struct AnimationBundle;

OriginalAttachedAnimation* CreateOriginalAttachedAnimation(OriginalAttachedAnimation** ownerSlot,
                                                           AnimationBundle* bundle, int32_t startDelay,
                                                           uint32_t animationIndex, int32_t stepIndex);
void ReleaseOriginalAttachedAnimation(OriginalAttachedAnimation* record);
void UpdateOriginalAttachedAnimations();
void NumberOriginalAttachedAnimations();
OriginalAttachedAnimation* FindOriginalAttachedAnimation(int32_t number);
void ReleaseAllOriginalAttachedAnimations();
void DrawAnimationInstanceAt(OriginalAttachedAnimation* record, int32_t x, int32_t y);
