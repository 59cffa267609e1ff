// The replacement art of one identity: a PNG file in the mounted asset
// packs, "<path>/<N>x/eEE_fFFF.png" at HD scale N (at 4x also the 2x
// file, enlarged), else "<path>/eEE_fFFF.png". Callers hold the renderer
// lock.
#pragma once

#include <cstdint>

#include "hires/shadow_identity.h"

constexpr size_t kShadowArtNameSize = 256;  // names are at most 255 characters
// Larger files are refused unread.
constexpr size_t kShadowArtFileLimit = size_t{64} << 20;

// The art as width x height 0xAARRGGBB pixels (malloc'd; the caller frees
// it), or null. The outputs hold the result's size also when only its
// allocation failed.
uint32_t* LoadFramePng(const ShadowIdentity* identity, int scale, uint32_t* width, uint32_t* height);
