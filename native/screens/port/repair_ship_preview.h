// The previewed ship's picture (g_previewedShip turned to
// g_previewShipHeading): the draw callback of the repair and shipyard
// preview and of the victory screen's beaten-ship preview.
#pragma once

#include "platform/ddraw_types.h"

struct OriginalControlNode;

// Draws the ship's part cels of its type's bundle, the heading quantized to
// 64 directions, each mast and hull side by its damage, into the back
// buffer: centred across the rectangle and a quarter of its height below
// its middle. Nothing without a ship, a bundle of its type or a back buffer.
void OriginalDrawRepairShipPreview004a1b50(OriginalControlNode* control, const RECT* clip, const RECT* rectangle);
