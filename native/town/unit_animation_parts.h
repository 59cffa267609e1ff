// What the unit animation's aspect files share among themselves.
#pragma once

#include <cstdint>

#include "runtime/records.h"

struct AnimationBundle;

// The bundle of a weapon variant among four (grenade, cutlass, pistol,
// musket); null for any other variant.
AnimationBundle* OriginalUnitWeaponBundle(uint8_t variant, AnimationBundle* grenade, AnimationBundle* cutlass,
                                          AnimationBundle* pistol, AnimationBundle* musket);
// closeVariant while 0 < targetDistance <= reach, else the variant.
uint8_t OriginalUnitCloseVariant(const OriginalUnit* unit, int32_t reach);
// A cutlass unit with barrelMode 1 within 224 of the lit barrel it targets.
bool OriginalUnitNearLitBarrel(const OriginalUnit* unit);
