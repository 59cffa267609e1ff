// Fire and smoke on a ship's six hull sides and three masts in battle:
// burning parts lose condition and crew, the fire spreads over the ship and
// downwind to its neighbours, the crew may put it out, and the smoke puffs
// at the parts' points on the sprite come from here; and the two resets
// that make sides and masts whole.
#pragma once

#include <cstdint>

#include "runtime/records.h"

// burningParts: bits 0-5 the side groups, then the masts aft to fore.
constexpr uint32_t kBurningSides = 0x3f;
constexpr uint32_t kBurningMast0 = 0x40, kBurningMast1 = 0x80, kBurningMast2 = 0x100;
constexpr uint32_t kBurningParts = 0x1ff;
// Ship flag: a fire ship, whose crew never puts its fires out.
constexpr uint32_t kShipFireShip = 0x8;

// The fire and smoke step of one battle frame; rowing boats have neither.
void UpdateOriginalShipAttachmentProduction(OriginalShip* ship);
// The three masts and the six sides back to whole, absent ones at 0 by
// type; null is ignored.
void ResetOriginalShipMarkerVisualConditions(OriginalShip* ship);
void ResetOriginalShipSideVisualConditions(OriginalShip* ship);
