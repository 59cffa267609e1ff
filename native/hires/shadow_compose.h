// The frame the window shows, composed at the HD scale: the overlay's art
// where it paints, the palette colour of the 8-bit pixel elsewhere, with
// the game's palette fades applied to the art and the entries it animates
// showing the game's colours.
#pragma once

#include <cstdint>

#include "platform/shadow_notify.h"

extern uint32_t g_basePalette[256];
extern uint8_t g_baseValid;
extern uint8_t g_paletteAnimatedIndex[256];
extern uint32_t g_composeCount;
extern uint32_t g_composeTraces;

// A fade of the base palette fits while its summed error stays below this.
constexpr uint32_t kShadowFadeErrorLimit = 6000;

// 1 with (scale x width) x (scale x height) pixels in output; 0 when the
// caller composes the frame itself. The snapshot receives width x height
// bytes; the scaler and its scaled indices may be null.
int ShadowComposeNow(void* surface, uint32_t width, uint32_t height, const uint32_t* palette, ShadowIndexScaler scaler,
                     uint8_t* scaled, uint8_t* snapshot, uint32_t* output);
// The presenter's entry: the snapshot is taken into a buffer of the calling thread.
int ShadowComposeFrame(void* surface, uint32_t width, uint32_t height, const uint32_t* palette,
                       ShadowIndexScaler scaler, uint8_t* scaled, const uint8_t* copy, uint32_t* output);
