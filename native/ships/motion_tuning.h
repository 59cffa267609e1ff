// Reads of the gameplay tuning block for the ship motion: tables indexed by
// ship type, wind and crew, read as the game reads them, past a table's end
// into the next field of the block (the wind factors 14 and 15 are the
// first bytes of the floor table; a rowing boat's row follows the sailing
// ships' rows).
#pragma once

#include <cstdint>

#include "runtime/records.h"

// The byte or 32-bit word at index of the table that starts at table, a
// field of the tuning block; 0 past the block's end.
uint8_t OriginalTuningByte(const void* table, uint32_t index);
int32_t OriginalTuningWord(const void* table, uint32_t index);

// The signed point-of-sail factor of the ship's heading against its wind.
int32_t OriginalPointOfSailFactor(const uint8_t* table, const OriginalShip* ship);
// The wind factor of the ship's windStrength.
int32_t OriginalWindStrengthFactor(const OriginalShip* ship);
// The drag percent of the ship's terrain class.
int32_t OriginalTerrainDragPercent(const OriginalShip* ship);

// Q15 sine and cosine of a byte heading.
int32_t OriginalSine(uint32_t heading);
int32_t OriginalCosine(uint32_t heading);
// True when the tag matches the step counter in the low bits of mask.
bool OriginalShipOnCadence(const OriginalShip* ship, uint32_t mask);
