// The frame boundary: each active frame is counted and hashed over the game
// image in canonical form, leaving out the masked platform variables.
#pragma once

#include <cstddef>
#include <cstdint>

struct HashMaskRange {
  uint32_t start;
  uint32_t length;
};

// Ends a frame; called by PeekMessageA after the lock-step round.
void ReplayFrame();
// The hash of the game image from seed, and the frame hash mixed with the
// random state.
uint64_t HashOriginalData(uint64_t seed);
uint64_t FrameHash(uint32_t randomState);
// The game image's layout in 32 bits (every variable's image address and
// size, every layout row): frame hashes compare only between builds of one
// layout.
uint32_t ImageLayoutHash();
// Mixes one variable's native bytes from start on, as 64-bit words.
uint64_t HashVariable(uint64_t hash, const uint8_t* data, size_t length, size_t start);

// Logs the g_hashMask entries that begin before the end of the one before.
void CheckHashMaskOrder();
void BuildHashMask();
void AddMaskRange(uint32_t start, uint32_t length);
// 1 when [start, start + extent) overlaps the merged mask.
int MaskTouches(uint32_t start, uint32_t extent);
const HashMaskRange* HashMaskRanges(uint32_t* count);
// Tests: replace the mask by the given ranges (merged as the build merges).
void SetHashMaskForTest(const HashMaskRange* ranges, uint32_t count);
// The platform pointer slots found in the image's tables.
uint32_t PlatformPointerSlots(HashMaskRange* out, uint32_t capacity);
