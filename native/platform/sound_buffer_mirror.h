// The hi-res mirror: a copy of a buffer's samples at a whole multiple of its
// rate, filled from asset packs' hi-res companion blocks. No pack is ever
// mounted in this edition, so nothing calls it with data, but the audio
// remap links against it.
#pragma once

#include <cstdint>

// address/length: the block of the buffer's sample bytes the companion
// covers; samples/sampleLength: the companion's bytes at rate.
void DSoundShimNoteHiresMirror(const void* address, uint32_t length, const void* samples, uint32_t sampleLength,
                               uint32_t rate);
