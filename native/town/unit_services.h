// What the land units ask of the rooms above them, registered by the wiring
// at start-up: of the battle screen, the town object of a kind nearest a
// point. Unregistered it answers none.
#pragma once

#include <cstdint>

#include "runtime/records.h"

struct UnitSceneServices {
  OriginalClass7Entity* (*nearestClass7)(const int32_t* point, uint16_t kind, uint8_t takeAnyChest) = nullptr;
};
void SetUnitSceneServices(const UnitSceneServices& services);
// The nearest town object of the kind; null when none or unregistered.
OriginalClass7Entity* FindUnitSceneNearestClass7(const int32_t* point, uint16_t kind);
