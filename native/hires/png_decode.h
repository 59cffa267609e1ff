// PNG decoding for the replacement art, over stb_image; files without the
// PNG signature are refused.
#pragma once

#include <cstddef>
#include <cstdint>

// Larger images are refused before anything is allocated for them: a
// small file may claim a huge picture.
constexpr uint64_t kShadowDecodeMaxPixels = uint64_t{1} << 24;

// The image as width x height pixels of `wanted` bytes each (0: the file's
// own channel count, stored in channels), malloc'd (free with
// ShadowFreeDecoded), or null with the decoder's reason.
uint8_t* ShadowDecodePng(const uint8_t* bytes, size_t size, int wanted, int* width, int* height, int* channels,
                         const char** reason);
void ShadowFreeDecoded(uint8_t* pixels);
