// The game's random numbers: the linear congruential generator of its runtime,
// state x 214013 + 2531011, results (state >> 16) & 0x7fff. Every thread has
// its own state, 1 until the thread seeds it.
#pragma once

#include <cstdint>

extern thread_local uint32_t g_holdrand;
// Calls of OriginalRand on every thread, for the replay trace; counted
// atomically, since the workers draw too.
extern uint32_t g_originalRandCalls;

// One step, counted in g_originalRandCalls.
int32_t OriginalRand();
// One step, not counted.
int32_t OriginalRandom();
int32_t _rand();
// Seeds the calling thread; the seed passes through the replay door.
void OriginalSrand(uint32_t seed);
uint32_t OriginalRandState();
