// Ranges of the game image moved to and from a descriptor in 16 KB chunks,
// in the image's 32-bit form (saved games, the image self-test).
#pragma once

#include <cstdint>

constexpr uint32_t kImageChunkBytes = 0x4000;

// The next chunk's length; an inner chunk boundary falls on a 4-byte
// aligned image address.
uint32_t OriginalImageRangeChunk(uint32_t start, uint32_t done, uint32_t length);
// Bytes written or read, or the negative result of the failed call.
int32_t OriginalWriteImageRange(int descriptor, uint32_t start, uint32_t length);
int32_t OriginalReadImageRange(int descriptor, uint32_t start, uint32_t length);
