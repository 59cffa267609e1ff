// The quicksort of the game's runtime, step for step: the order in which equal
// keys come out is part of the game's results.
#pragma once

#include <cstdint>

typedef int32_t (*OriginalCompare)(const void* a, const void* b);

// Middle element as pivot, an explicit stack of 30 ranges, ranges of 8 or
// fewer elements by selection sort.
void OriginalQSort(void* base, uint32_t count, uint32_t width, OriginalCompare compare);
// Selection sort of lo..hi (both included): the first of equal maxima goes
// to the end.
void vc6_shortsort(char* lo, char* hi, uint32_t width, OriginalCompare compare);
// Exchanges width bytes; nothing when a and b are the same.
void vc6_swap(char* a, char* b, uint32_t width);
