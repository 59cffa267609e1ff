// The camera's follow and edge-scroll rules.
#include "entity/entity.h"
#include "entity/unit_heading.h"
#include "entity/world_geometry.h"
#include "entity/world_services.h"
#include "gfx/display_context.h"
#include "gfx/image_vars.h"
#include "gfx/presentation_flags.h"
#include "gfx/ui_root_types.h"
#include "shell/image_vars.h"

namespace {

// Centring offsets: the world point at the viewport's top-left corner.
constexpr int32_t kSailingCentre = 696320;
constexpr int32_t kSailingSnap = 640;
constexpr int32_t kEdgeScrollMargin = 16;
constexpr int32_t kNoScrollControlId = 75;

bool SingleSelectionTarget() {
  return (g_presentationFlags & kPresentationSingleSelection) != 0 && g_selectedEntity != nullptr;
}

bool PointerAtScreenEdge() {
  int32_t x = g_pointerPositionX, y = g_pointerPositionY;
  return x < kEdgeScrollMargin || x > 800 - kEdgeScrollMargin || y < kEdgeScrollMargin ||
         y > 600 - kEdgeScrollMargin;
}

void EdgeScrollBattleCamera() {
  if (g_topmostUiRoot != g_currentUiRoot || g_pointerButtons != 0) return;
  if (g_uiCurrentNode == nullptr || g_uiCurrentNode->id == kNoScrollControlId || !PointerAtScreenEdge()) return;
  int32_t halfWidth = g_uiRenderContext != nullptr ? static_cast<int32_t>(g_uiRenderContext->width / 2) : 400;
  int32_t halfHeight = g_uiRenderContext != nullptr ? static_cast<int32_t>(g_uiRenderContext->height / 2) : 300;
  if (EntityWorld().moveBattleCamera == nullptr) return;
  // Toward the pointer from the screen's centre (the target comes first).
  EntityWorld().moveBattleCamera(
      CalculateOriginalScaledHeading(g_pointerPositionX, g_pointerPositionY, halfWidth, halfHeight, 256));
}

}  // namespace

void CenterOriginalCameraOnPoint(int32_t x, int32_t y) {
  if (g_activeViewId == kViewBattle) {
    g_cameraTargetX = x - kBattleCentreX;
    g_cameraTargetY = y - kBattleCentreY;
  } else if (g_activeViewId == kViewSailing) {
    g_cameraTargetX = x - kSailingCentre;
    g_cameraTargetY = y - kSailingCentre;
  }
}

void CenterOriginalCameraOnEntity(const OriginalEntity* entity) {
  if (entity != nullptr) CenterOriginalCameraOnPoint(entity->x, entity->y);
}

void UpdateOriginalBattleCameraTracking() {
  if (g_activeViewId == kViewBattle) {
    if (SingleSelectionTarget())
      CenterOriginalCameraOnEntity(g_selectedEntity);
    else
      EdgeScrollBattleCamera();
    if (EntityWorld().constrainBattleCamera != nullptr) EntityWorld().constrainBattleCamera();
  } else if (g_activeViewId == kViewSailing && SingleSelectionTarget()) {
    g_cameraTargetX = g_selectedEntity->x / kSailingSnap * kSailingSnap - kSailingCentre;
    g_cameraTargetY = g_selectedEntity->y / kSailingSnap * kSailingSnap - kSailingCentre;
  }
}
