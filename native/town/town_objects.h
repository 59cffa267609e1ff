// The town scene's side of the town objects: the per-step dispatcher, the
// short-lived targets it makes and the chest's picture.
#pragma once

#include <cstdint>

#include "entity/effects.h"
#include "runtime/records.h"

constexpr uint32_t kSmallUnitKindCount = 32;

// Battle view only, on the object's cadence steps: recounts the units
// around it, then runs its kind's callback; always true.
int UpdateOriginalClass7Entity(OriginalEntity* object);
// A kind-22 target at the point, range and meter limit half the size,
// lifetime 50 when the given one is not positive; null when none is free.
OriginalClass7Entity* CreateOriginalClass7Kind22(const OriginalWorldPoint* point, int32_t size, int32_t lifetime);
void DrawOriginalClass7Kind20(OriginalEntity* chest, int32_t x, int32_t y);
