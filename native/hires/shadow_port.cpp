#include "hires/shadow_port.h"

namespace {

ShadowControlDraw g_repairShipPreviewDraw = nullptr;

}  // namespace

void SetShadowRepairShipPreviewDraw(ShadowControlDraw draw) { g_repairShipPreviewDraw = draw; }

void DrawOriginalRepairShipPreview004a1b50(OriginalControlNode* control, const RECT* clip, const RECT* rectangle) {
  if (g_repairShipPreviewDraw != nullptr) g_repairShipPreviewDraw(control, clip, rectangle);
}
