// The battle's drawn controls: the overview map (50) of the world around
// the camera, the viewport (100) with its drag rectangle and speed marks,
// and the plain filled area (31).
#pragma once

#include <cstdint>

#include "gfx/ui_root_types.h"
#include "platform/ddraw_types.h"

constexpr int32_t kOverviewWindow = 140;  // pixels across and down
constexpr int32_t kOverviewMarkSize = 5;
constexpr uint32_t kOverviewShipEntry = 24, kOverviewOwnFrame = 0, kOverviewOtherFrame = 4;
constexpr uint32_t kSpeedMarkEntry = 22;
constexpr uint8_t kOverviewOwnColour = 255, kOverviewOtherColour = 58;
constexpr uint8_t kCentreCircleColour = 0, kCentreCircleLight = 253;
constexpr uint8_t kDragColour = 254, kDragEndColour = 0;
constexpr uint8_t kControl31Colour = 187;

void OriginalRenderBattleOverviewMap(OriginalControlNode* control, const RECT* clip, const RECT* rectangle);
void RenderBattleViewportOverlay(OriginalControlNode* control, const RECT* clip, const RECT* rectangle);
void DrawOriginalBattleControl31Fill(OriginalControlNode* control, const RECT* clip, const RECT* rectangle);
