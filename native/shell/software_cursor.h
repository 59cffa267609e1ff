// The game's own pointer, drawn into the 8-bit frame: by the main loop into
// the back buffer before every flip, and by the pointer worker straight onto
// the primary surface whenever the pointer moves between frames. The 32 x 32
// pixels under it are kept so the worker can take it away again.
#pragma once

#include <cstdint>

#include "platform/ddraw_types.h"

struct DirectDrawContext;

// Cursor animations of the cursor bundle.
constexpr uint32_t kCursorNone = 0;
constexpr uint32_t kCursorBusy = 3;
constexpr uint32_t kCursorNormal = 8;

constexpr const char* kCursorBundlePath = "data/cursors.spb";
// The side of the block kept under the pointer; cursor frames must fit it.
constexpr int32_t kCursorBlockSize = 32;

// Releases the current cursor resources, loads the sprite bundle at path
// with its frames and the animation bundle beside it (the path's extension
// replaced by ".AnB") bound to it, and stores both in the display context.
// Returns the context (null without one: nothing is loaded).
DirectDrawContext* LoadOriginalCursorResources(const char* path);
// Under the UI lock: with a display context and its cursor animations, the
// cursor becomes the first step of that animation when 0 < index < the
// animation count, else none. Without the animations nothing changes.
void SelectOriginalCursor(uint32_t index);
// Draws the current cursor at the pointer. On the back buffer (onBackBuffer
// set) the block under it is saved and the cursor drawn; on the primary
// surface the cursor is drawn only when it moved, after the saved block has
// been put back. Nothing without a surface or when its lock fails.
void DrawOriginalSoftwareCursor(ShimSurface* surface, uint8_t onBackBuffer);
// The cursor's clipped RLE blitter, run on the cursor draw state
// (g_cursorSurfaceDesc, g_cursorDrawPosX/Y, g_cursorDrawClip, the stream
// and size); nothing while g_cursorSuppressFlag is set.
void DrawOriginalCursorRleCore();
