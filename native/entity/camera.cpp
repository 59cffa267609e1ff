#include "entity/camera.h"

#include "entity/image_vars.h"
#include "gfx/presentation_flags.h"
#include "screens/battle/battle_camera.h"
#include "shell/image_vars.h"
#include "terrain/terrain_queries.h"
#include "terrain/view_caches.h"

namespace {

int32_t Clamp(int32_t value, int32_t high) { return value < 0 ? 0 : value > high ? high : value; }

}  // namespace

void ApplyWorldViewCamera(int force) {
  if (g_cameraTargetX == g_cameraOriginX && g_cameraTargetY == g_cameraOriginY && !force) return;
  g_cameraTargetX = Clamp(g_cameraTargetX, kWorldMaxX);
  g_cameraTargetY = Clamp(g_cameraTargetY, kWorldMaxY);
  if (g_activeViewId == kViewBattle) ConstrainOriginalBattleCamera();
  if (g_activeViewId != kViewCaribbeanMap) {
    g_cameraOriginX = g_cameraTargetX;
    g_cameraOriginY = g_cameraTargetY;
  }
  UpdateWorldViewCaches(force);
}
