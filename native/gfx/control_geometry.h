// Control geometry: screen rectangles by the edge rule, the scroll window
// kept inside the content, and the searches under the pointer.
#pragma once

#include <cstdint>

#include "gfx/ui_root_types.h"
#include "platform/ddraw_types.h"

// The node's screen rectangle (inclusive); the client area (-19) answers its
// scrolled content rectangle. 0 only for a null node.
int ResolveOriginalControlRectangle(OriginalControlNode* node, RECT* rectangle);
void ClampOriginalRootScroll(OriginalUiRoot* root);
// The topmost open root under the point, sending root-left and root-entered
// when it differs from g_topmostUiRoot; null when none or input-blocked.
OriginalUiRoot* FindOriginalPointerRoot(int32_t x, int32_t y);
// Its two halves: the topmost open root under the point (input-blocked or
// not; no events), and the events and the input-blocked test for that root.
OriginalUiRoot* FindOriginalOpenRootAt(int32_t x, int32_t y);
OriginalUiRoot* EnterOriginalPointerRoot(OriginalUiRoot* found);
OriginalControlNode* FindOriginalPointerNode(OriginalControlNode* last, int32_t count, const RECT* parent, int32_t x,
                                             int32_t y, int includePassThrough);
int HitTestOriginalControlPixels(OriginalControlNode* control, const RECT* rectangle, int32_t x, int32_t y);
