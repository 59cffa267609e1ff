// The front port's pass-through draw wrapper: with the overlay off it calls
// the game's own preview draw unchanged. The port sits above this layer,
// so the wiring registers that draw at start-up; unregistered, nothing is
// drawn.
#pragma once

#include "platform/ddraw_types.h"

struct OriginalControlNode;

using ShadowControlDraw = void (*)(OriginalControlNode* control, const RECT* clip, const RECT* rectangle);
void SetShadowRepairShipPreviewDraw(ShadowControlDraw draw);
// The draw callback of the repair, shipyard and beaten-ship previews.
void DrawOriginalRepairShipPreview004a1b50(OriginalControlNode* control, const RECT* clip, const RECT* rectangle);
