// The animation player: an AnimationInstance selects an animation of a
// bundle, counts down its current step and walks the steps forward or
// backward, looping, ping-ponging or stopping. Random durations draw from
// the game's generator, so the order of selections is part of the game.
#pragma once

#include <cstdint>

#include "runtime/records.h"

struct AnimationBundle;

// Player bits in the instance flags.
constexpr uint32_t kAnimationBackward = 0x20;
constexpr uint32_t kAnimationWrapped = 0x20000;
constexpr uint32_t kAnimationRunning = 0x40000;

int SelectAnimationDirection(AnimationInstance* instance, AnimationBundle* bundle, uint32_t index);
int SelectAnimationDirectionAtStep(AnimationInstance* instance, AnimationBundle* bundle, uint32_t index, int32_t step);
void SelectAnimationDirectionAtStepVoid(AnimationInstance* instance, AnimationBundle* bundle, uint32_t index,
                                        int32_t step);
void SelectAnimationStepByIndex(AnimationInstance* instance, AnimationBundle* bundle, uint32_t index, int32_t step);
void InstallAnimationStep(AnimationInstance* instance, OriginalAnimationNode* step);
void AdvanceAnimationInstance(AnimationInstance* instance);
