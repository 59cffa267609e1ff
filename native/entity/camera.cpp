#include "entity/camera.h"

#include "entity/image_vars.h"
#include "entity/world_services.h"
#include "gfx/presentation_flags.h"
#include "shell/image_vars.h"

namespace {

int32_t Clamp(int32_t value, int32_t high) { return value < 0 ? 0 : value > high ? high : value; }

}  // namespace

void ApplyWorldViewCamera(int force) {
  if (g_cameraTargetX == g_cameraOriginX && g_cameraTargetY == g_cameraOriginY && !force) return;
  g_cameraTargetX = Clamp(g_cameraTargetX, kWorldMaxX);
  g_cameraTargetY = Clamp(g_cameraTargetY, kWorldMaxY);
  if (g_activeViewId == kViewBattle && EntityWorld().constrainBattleCamera != nullptr)
    EntityWorld().constrainBattleCamera();
  if (g_activeViewId != kViewCaribbeanMap) {
    g_cameraOriginX = g_cameraTargetX;
    g_cameraOriginY = g_cameraTargetY;
  }
  if (EntityWorld().updateViewCaches != nullptr) EntityWorld().updateViewCaches(force);
}
