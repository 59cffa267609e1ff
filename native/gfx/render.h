// Drawing the open UI roots into the back buffer once per frame: each root's
// tiled background, then its nodes in ring order, each node its visual, its
// text and its children, clipped to the node and its ancestors.
#pragma once

#include <cstdint>

#include "gfx/ui_root_types.h"
#include "platform/ddraw_types.h"

// A kind-6 visual: the payload is the code address of this callback.
using OriginalControlDrawCallback = void (*)(OriginalControlNode* node, const RECT* clip, const RECT* rectangle);

// The caret drawn after the text before the caret of the edited control.
extern const char g_textCaretGlyph[];

// False when a blit found the back buffer lost (the caller restores its surfaces).
bool RenderAllControlRoots();
// The rectangle argument is not read; callers pass the clip twice.
bool RenderControlRoot(ShimSurface* surface, OriginalUiRoot* root, const RECT* rectangle, const RECT* clip);
// parent is the rectangle the node's edges refer to (the root's for a top-level node).
bool RenderControlTreeNode(ShimSurface* surface, OriginalControlNode* node, const RECT* parent, const RECT* clip);

// Internal to the renderer's files. node is the node's rectangle N, clip
// its own clip Q and incoming the clip it was given; false when lost.
bool RenderControlVisual(ShimSurface* surface, OriginalControlNode* node, const RECT* rectangle, const RECT* clip,
                         const RECT* incoming);
void RenderControlText(OriginalControlNode* node, const RECT* rectangle, const RECT* clip);
// The first tile from start in steps of step that reaches visibleStart:
// tiles wholly before the clip are skipped, so a huge control of small
// tiles costs only the visible ones.
int64_t FirstVisibleTile(int64_t start, int64_t step, int64_t visibleStart);
