// The land units' pictures: which bundle a unit shows standing, walking,
// fighting, firing and surrendering, its turn toward its heading one of 16
// directions at a time, the moment a thrown or shot projectile leaves it,
// the surrender and the stand-up after it, and the choice made anew after a
// load. Aspect files: bundles and turning (unit_animation.cpp), idle,
// moving, action, surrender and restore.
#pragma once

#include <cstdint>

#include "runtime/records.h"

struct AnimationBundle;

// Distances of the close-weapon swaps and the pick-ups.
constexpr int32_t kUnitCloseReach = 896;
constexpr int32_t kNativeCloseReach = 1344;
constexpr int32_t kUnitAttackCloseReach = 672;
constexpr int32_t kUnitBarrelReach = 224;
// poseKind of a unit whose surrender leaves its picture alone.
constexpr uint8_t kUnitPoseKept = 12;

// States 0, 1-2 and 3 of the update; each answers 1.
int UpdateOriginalUnitIdleAnimation(OriginalUnit* unit);
int UpdateOriginalUnitMovingAnimation(OriginalUnit* unit);
int UpdateOriginalUnitActionAnimation(OriginalUnit* unit);
// The surrender's upkeep, every step.
void SelectOriginalUnitTargetAnimation(OriginalUnit* unit);
// The end of a surrender once its cooldown has run out.
void UpdateOriginalUnitWanderCooldown(OriginalUnit* unit);
// The bundle chosen anew (a loaded game, a surrender's end); outside the
// battle view the unit is left with no animation.
void RestoreOriginalUnitAnimation(OriginalUnit* unit);
// While turnCountdown is 0: the unit's current bundle selected at its
// direction from the step; the step. The type is not used.
int32_t ReselectOriginalUnitDirectionAtStep(OriginalUnit* unit, uint32_t type, int32_t step);
// The battle's town is now hostile: its flag, and the town's standing.
void MarkOriginalBattleTownHostile();

// Helpers the aspects and the creators share.
// The walk picture a unit of the type and variant is made with.
AnimationBundle* OriginalUnitFirstBundle(uint32_t type, uint8_t variant);
// The direction brought into 0-15: a value above 15 is shifted right by 4.
uint8_t OriginalUnitDirection(const OriginalUnit* unit);
// The bundle that holds the unit's current animation; null for none.
AnimationBundle* OriginalUnitCurrentBundle(const OriginalUnit* unit);
// The index of the unit's current step in its animation (0 without one).
int32_t OriginalUnitStepIndex(const OriginalUnit* unit);
// The bundle selected at the unit's direction from step 0 (stopped clears
// the running flag); nothing for a null bundle.
void SelectOriginalUnitBundle(OriginalUnit* unit, AnimationBundle* bundle, bool stopped);
// One direction step toward the quantised heading with the bundle (null:
// the current one) at the kept step index, when turnCountdown is 0 and the
// two differ.
void TurnOriginalUnitOneStep(OriginalUnit* unit, AnimationBundle* bundle, bool stopped);
// Turns all the way to the heading, which then snaps to the direction.
void TurnOriginalUnitToHeading(OriginalUnit* unit, AnimationBundle* bundle, bool stopped);
// The entity a 32-bit link of a unit names, or null when none; a link to a
// released entity is dropped (set to 0) before anything follows it.
OriginalEntity* OriginalUnitLiveLink(uint32_t& link);
// Whether the unit is the mission's person marked for capture.
bool IsOriginalUnitMarkedForCapture(const OriginalUnit* unit);
