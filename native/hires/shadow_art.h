// Replacement art from the asset packs: PNG files decoded into 0xAARRGGBB
// pixels on the process heap, the caller's to free with ShadowFreePixels.
#pragma once

#include <cstddef>
#include <cstdint>

// One channel gives the grey value in bits 0 to 7 and alpha 0 (data, not
// art); two give grey with alpha; three opaque colour; four colour and alpha.
uint32_t* DecodeResolvedPng(const char* path, uint32_t* width, uint32_t* height, uint32_t* channels);
// The first mounted pack's file of the relative path, decoded.
uint32_t* ShadowLoadPng(const char* path, uint32_t* width, uint32_t* height, uint32_t* channels);
// At scale 4 with a fallback, the 4x path or the 2x fallback, whichever
// the first pack holding either has (4x first); 2x art is doubled.
uint32_t* ShadowLoadScaledPng(const char* path, const char* fallback, int scale, uint32_t* width, uint32_t* height,
                              uint32_t* channels);
void ShadowFreePixels(uint32_t* pixels);
// Decoded samples of 1 to 4 channels as pixels by the table above; null
// when the size does not fit.
uint32_t* ShadowSamplesToPixels(const uint8_t* samples, uint32_t width, uint32_t height, int channels);
// Pixels twice the size, each source pixel a 2 x 2 block; null when the
// size does not fit.
uint32_t* ShadowDoublePixels(const uint32_t* pixels, uint32_t width, uint32_t height);
// The file's bytes (malloc'd), up to kShadowArtFileLimit, of a path the
// packs answered ("<pack directory>\<stored path>").
uint8_t* ShadowReadPackFile(const char* found, size_t* size);
