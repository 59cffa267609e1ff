// The sailing view's weather controls: the flag banners by wind force, the
// date, the wind's name, the sail gauge and the wind needle.
#include "entity/entity.h"
#include "gfx/control.h"
#include "gfx/control_geometry.h"
#include "gfx/image_vars.h"
#include "gfx/ui_root_window.h"
#include "runtime/random.h"
#include "screens/sea/image_vars.h"
#include "screens/sea/sailing_flags.h"
#include "screens/sea/sailing_view.h"
#include "shell/image_vars.h"
#include "shell/panel_controls.h"
#include "ships/ship.h"
#include "world/calendar.h"
#include "world/image_vars.h"
#include "world/wind.h"

namespace {

void RefreshBanners(uint32_t force) {
  const OriginalSpriteFrame* banner = OriginalBundleSpriteFrame(g_sailingSprites, kSailingBannerEntry, force);
  for (OriginalSailingFlagRecord& r : g_sailingFlagRecords) {
    if (r.bannerFrame == banner) continue;
    r.bannerFrame = const_cast<OriginalSpriteFrame*>(banner);
    r.bannerWidth = banner != nullptr ? static_cast<int32_t>(banner->width) : 0;
    // Mended: a banner the bundle lacks has no width to scroll over.
    r.scrollOffset = r.bannerWidth > 0 ? OriginalRand() % r.bannerWidth : 0;
  }
}

// The control's rectangle is kept relative to its parent, the client area.
void PlaceCentred(OriginalControlNode* client, OriginalControlNode* control, const OriginalSpriteFrame* frame,
                  int32_t x, int32_t y) {
  RECT origin{};
  if (control == nullptr || frame == nullptr || !ResolveOriginalControlRectangle(client, &origin)) return;
  auto w = static_cast<int32_t>(frame->width), h = static_cast<int32_t>(frame->height);
  control->left = x - w / 2 - origin.left, control->top = y - h / 2 - origin.top;
  control->right = control->left + w - 1, control->bottom = control->top + h - 1;
  SetControlVisualPayloadAllStates(control, EntityLink(frame));
}

// On the rim of the sea area opposite to the wind's bearing.
void PlaceNeedle(OriginalControlNode* client, uint8_t direction) {
  RECT sea{};
  const int32_t* sine = g_sinCosineTable;
  if (sine == nullptr || !ResolveOriginalControlRectangle(g_viewportNode, &sea)) return;
  int32_t cx = (sea.left + sea.right + 1) >> 1, cy = (sea.top + sea.bottom + 1) >> 1;
  int32_t r = (sea.right - sea.left + 1) >> 1;
  int32_t x = cx + ((sine[static_cast<uint8_t>(direction + 128)] * r) >> 15);
  int32_t y = cy - ((sine[static_cast<uint8_t>(direction - 64)] * r) >> 15);
  OriginalControlNode* needle = FindOriginalControl(client->firstChild, client->childCount, kSailingNeedleControl, 1);
  PlaceCentred(client, needle, OriginalBundleSpriteFrame(g_sailingSprites, kSailingNeedleEntry, direction), x, y);
}

}  // namespace

// Mended: the force indexes 11 names and frames; a strength of 176 or more
// would read past them, so the force stops at 10.
uint32_t OriginalSailingWindForce(uint8_t windStrength) {
  uint32_t force = windStrength >> 4;
  return force < kSailingWindForces ? force : kSailingWindForces - 1;
}

void SetOriginalSailingGaugeFrame() {
  OriginalShip* flagship = OriginalPrimaryShip();
  if (flagship == nullptr) return;
  uint32_t frame = (flagship->sailSetting * static_cast<uint32_t>(og_alias_g_speedGaugeScale)) >> 8;
  const OriginalSpriteFrame* gauge = OriginalBundleSpriteFrame(g_sailingSprites, kSailingGaugeEntry, frame);
  OriginalControlNode* control = FindOriginalRootControl(g_currentUiRoot, kSailingGaugeControl);
  if (control != nullptr && gauge != nullptr) SetControlVisualPayloadAllStates(control, EntityLink(gauge));
}

void UpdateOriginalSailingWeatherControls() {
  OriginalShip* flagship = OriginalPrimaryShip();
  if (flagship == nullptr) return;
  RefreshBanners(OriginalSailingWindForce(flagship->windStrength));
  OriginalControlNode* client = FindOriginalRootControl(g_currentUiRoot, kControlIdClient);
  if (client == nullptr) return;
  char date[64];
  FormatOriginalViewDate(date, &g_currentDate);
  SetOriginalControlText(FindOriginalControl(client->firstChild, client->childCount, kSailingDateControl, 1), date, 0);
  SetOriginalControlText(FindOriginalControl(client->firstChild, client->childCount, kSailingWindNameControl, 1),
                         OriginalWindForceName(flagship->windStrength), 0);
  SetOriginalSailingGaugeFrame();
  PlaceNeedle(client, flagship->windDirection);
}
