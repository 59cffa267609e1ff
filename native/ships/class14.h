// Survivors and floating plunder (class 14): put into the water beside a
// sinking or abandoned ship, they drift, drown or swim to the nearest
// suitable ship and are taken aboard. Class 15: ambient battle animations
// bound to the terrain, which only saved games bring back.
#pragma once

#include <cstdint>

#include "runtime/records.h"

// Class bits of a class-14 header.
constexpr uint32_t kClass14Plunder = 0x1;
constexpr uint32_t kClass14Swimming = 0x2;
// Ships that take no survivors.
constexpr uint32_t kShipRefusesSurvivors = 0x80000000 | 0x10000;
constexpr uint32_t kClass14SearchRange = 3072;

// Null when no class-14 record is free.
OriginalClass14Entity* CreateOriginalClass14Entity(OriginalShip* ship, int32_t marines, int32_t sailors,
                                                   int32_t gunners, int32_t pesos, float value);
void SelectOriginalClass14Animation(OriginalEntity* entity);
void SelectOriginalClass15Animation(OriginalEntity* entity, int randomStart);

// Update callbacks: true while the entity lives.
int UpdateOriginalClass14Basic(OriginalEntity* entity);
int UpdateOriginalClass14Counts(OriginalEntity* entity);
int UpdateOriginalClass15Entity(OriginalEntity* entity);
void DrawOriginalClass14Entity(OriginalEntity* entity, int32_t x, int32_t y);
void DrawOriginalClass15Entity(OriginalEntity* entity, int32_t x, int32_t y);

// Action callbacks: 0 to stay, -2 when the entity is gone.
int FindOriginalClass14CountTarget(OriginalEntity* entity);
int FindOriginalClass14ValueTarget(OriginalEntity* entity);
int ApproachOriginalClass14CountTarget(OriginalEntity* entity);
int ApproachOriginalClass14ValueTarget(OriginalEntity* entity);

// True on the steps where the entity's cadence, exclusive-or the step
// counter's low byte, is a multiple of n.
int OriginalClass14EveryNthStep(const OriginalEntity* entity, uint32_t n);
