// The overlay renderer's wrapper of the software cursor. With the renderer
// off (always, in this edition) it only draws the game's cursor.
#pragma once

#include <cstdint>

#include "platform/ddraw_types.h"

void ShadowDrawOriginalSoftwareCursor(ShimSurface* surface, uint8_t keepSaved);

// The pixels and overlay cells under the drawn cursor, so a cursor move can
// put them back. First version: the record only; nothing fills it yet.
constexpr int32_t kShadowCursorSide = 32;
struct ShadowCursorBackup {
  void* surface;
  int32_t x, y;
  int32_t width, height;  // 0 to 32
  int32_t valid;
  uint8_t pixels[kShadowCursorSide * kShadowCursorSide];
  uint32_t overlay[kShadowCursorSide * 4 * kShadowCursorSide * 4];  // rows of 32 x scale pixels
};
extern ShadowCursorBackup g_cursorBackup;
