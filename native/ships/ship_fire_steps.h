// What the fire files share: the step's frame, the fire animations, the
// spread lists and the smoke puffs.
#pragma once

#include <cstdint>

#include "runtime/records.h"

constexpr uint8_t kSloopType = 5;
constexpr uint32_t kSideGroupParts = 6;  // parts 0-5 the sides, 6-8 the masts

struct FireStep {
  OriginalShip* ship;
  bool every256;  // the ship's tag equals the cadence in all bits
};

// Start the fire animations a part lacks.
void StartOriginalSideFire(OriginalShip* ship, uint32_t group);
void StartOriginalMastFires(OriginalShip* ship, uint32_t mast);
// Lights the first part of the burning part's list not burning yet; a side
// group lit from a side burns with its flames at once.
void SpreadOriginalShipFire(OriginalShip* ship, uint32_t part, bool withFlames);
// A puff at every smoke point of the current step whose part has puffs left.
void EmitOriginalShipFireSmoke(OriginalShip* ship);
