// The battle screen's upper panel: date, wind, fame, infamy and hoard, and
// the wind needle on the rim of the overview map.
#include "entity/entity.h"
#include "entity/heading.h"
#include "entity/world_geometry.h"
#include "gfx/control.h"
#include "gfx/image_vars.h"
#include "gfx/ui_root_window.h"
#include "screens/battle/battle_update.h"
#include "screens/sea/sailing_view.h"
#include "shell/panel_controls.h"
#include "ships/image_vars.h"
#include "world/calendar.h"
#include "world/fleet_walk.h"
#include "world/image_vars.h"
#include "world/wind.h"

namespace {

// The needle points where the wind blows to, from the map's rim.
void PlaceWindNeedle(const OriginalShip* flagship) {
  const OriginalControlNode* map = FindOriginalRootControl(g_currentUiRoot, kBattleOverviewControl);
  if (map == nullptr) return;
  // Arithmetic halving, as the panel's coordinates may lie left of or above 0.
  int32_t cx = (map->left + map->right + 1) >> 1, cy = (map->top + map->bottom + 1) >> 1;
  int32_t r = (map->right - map->left + 1) >> 1;
  OriginalControlNode* needle = FindOriginalRootControl(g_currentUiRoot, kBattleNeedleControl);
  if (needle == nullptr) return;
  uint8_t step = QuantizeOriginalHeading(flagship->windDirection, kWindNeedleSteps);
  const OriginalSpriteFrame* frame = OriginalBundleSpriteFrame(g_shipOverlaySprites, kWindNeedleEntry, step);
  // Mended: without the needle's art there is no picture to place.
  if (frame == nullptr) return;
  int32_t x = 0, y = 0;
  OffsetOriginalPositionByHeading(cx, cy, static_cast<uint8_t>(flagship->windDirection + 128), r, &x, &y);
  auto w = static_cast<int32_t>(frame->width), h = static_cast<int32_t>(frame->height);
  needle->left = x - w / 2, needle->top = y - h / 2;
  needle->right = needle->left + w - 1, needle->bottom = needle->top + h - 1;
  SetControlVisualPayloadAllStates(needle, EntityLink(frame));
}

}  // namespace

void UpdateOriginalBattleUpperPanel() {
  char date[64];
  FormatOriginalViewDate(date, &g_currentDate);
  SetOriginalControlTextById(g_currentUiRoot, kBattleDateControl, date, 0);
  OriginalShip* flagship = OriginalPrimaryShip();
  if (flagship != nullptr)
    SetOriginalControlTextById(g_currentUiRoot, kBattleWindControl, OriginalWindForceName(flagship->windStrength), 0);
  ShowOriginalScoreControls(kBattleFameControl, kBattleInfamyControl, kBattleHoardControl);
  if (flagship != nullptr) PlaceWindNeedle(flagship);
}
