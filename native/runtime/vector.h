// The game's growable list of 32-bit elements, `OriginalVector` (four 32-bit
// words: tag, begin, end, capacity end), and the operations on it. The
// addresses it holds are 32-bit: its blocks come from the game heap, below
// 4 GB.
#pragma once

#include <cstdint>

#include "runtime/records.h"

// Inserts n copies of *value before position (an address from begin to end).
// The value is read once, first, so it may be one of the vector's own
// elements. Growth that cannot be had leaves the vector unchanged.
void InsertOriginalVectorElements(OriginalVector* vector, uint32_t position, uint32_t n, const uint32_t* value);
// Inserts one copy; the address of the inserted element, 0 when the vector
// could not grow (it is then unchanged).
uint32_t InsertOriginalPointerVectorElement(OriginalVector* vector, uint32_t position, const uint32_t* value);
// Removes the element at position; the same position.
uint32_t EraseOriginalPointerVectorElement(OriginalVector* vector, uint32_t position);
// Removes [first, last); first. Neither erase releases memory.
uint32_t EraseOriginalPointerVectorRange(OriginalVector* vector, uint32_t first, uint32_t last);
uint32_t GetOriginalPointerVectorBegin(const OriginalVector* vector);
uint32_t GetOriginalPointerVectorEnd(const OriginalVector* vector);
// begin + 4 x index, with no bounds test.
uint32_t GetOriginalPointerVectorElement(const OriginalVector* vector, uint32_t index);
// 0 when begin is 0, else (end - begin) >> 2 as a signed 32-bit difference.
int32_t QueryOriginalVectorElementCount(const OriginalVector* vector);

void FillOriginalElementRange(uint32_t first, uint32_t count, const uint32_t* value);
// Copies [first, last) to destination in ascending order; the destination's end.
uint32_t CopyOriginalElementRange(uint32_t first, uint32_t last, uint32_t destination);
uint32_t* CopyOriginalPointerRange(const uint32_t* first, const uint32_t* last, uint32_t* destination);
// Stores *value into the slot; nothing when the slot address is 0.
void AssignOriginalPointerElement(uint32_t slot, const uint32_t* value);
void DestroyOriginalPointerVectorRange(uint32_t first, uint32_t last);

// Builds and destroys one vector: the constructor sets the tag byte (the low
// byte of word 0) to bits 24..31 of tagSource and the three addresses to 0;
// the destructor releases the block with OriginalOperatorDelete and clears
// the addresses, keeping the tag.
void ConstructOriginalVector(OriginalVector* vector, uint32_t tagSource);
void DestroyOriginalVector(OriginalVector* vector);

namespace vector_state {
extern int g_growthRefusedLogged;
}
