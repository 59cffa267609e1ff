// The navigation markers: the four nearest towns and the closest fleet
// found, the seven marker controls made, and their places on the rim of the
// sea area.
#include <cstring>

#include "entity/entity.h"
#include "entity/image_vars.h"
#include "entity/point_distance.h"
#include "entity/point_geometry.h"
#include "entity/world_geometry.h"
#include "frontend/loading_screen.h"
#include "gfx/control.h"
#include "gfx/control_geometry.h"
#include "gfx/image_vars.h"
#include "gfx/ui_root.h"
#include "gfx/ui_root_window.h"
#include "runtime/format.h"
#include "screens/sea/image_vars.h"
#include "screens/sea/sailing_flags.h"
#include "shell/panel_controls.h"
#include "ships/ship.h"
#include "world/image_vars.h"
#include "world/town_records.h"

namespace {

constexpr uint32_t kMarkerFlags = 0x820a0;
// Sprite entries of g_sailMainSprites and the radius less the rim, by record.
constexpr uint16_t kMarkerEntries[kNavigationRecordCount] = {4, 4, 4, 4, 12, 2, 3};
constexpr int32_t kMarkerInset[kNavigationRecordCount] = {0, 0, 0, 0, 40, 15, 27};

OriginalControlNode* Control(const SailingNavigationRecord& r) { return static_cast<OriginalControlNode*>(r.control); }

uint8_t BearingTo(int32_t x, int32_t y, const OriginalShip* flagship) {
  return CalculateOriginalByteHeading(x / 16, y / 16, ShipX(flagship) / 16, ShipY(flagship) / 16);
}

void ShowOrHide(OriginalControlNode* control, bool shown) {
  if (shown)
    ShowOriginalControl(control);
  else
    HideOriginalControl(control);
}

// Inserts the town at the first free or farther place; later ones move down.
void InsertTown(uint32_t town, uint32_t d, const OriginalShip* flagship) {
  SailingNavigationRecord* r = g_navigationRecords;
  int32_t at = 0;
  while (at < kTownMarkerCount && r[at].distance != 0 && r[at].distance <= d) ++at;
  if (at == kTownMarkerCount) return;
  for (int32_t i = kTownMarkerCount - 1; i > at; --i) {
    void* control = r[i].control;
    r[i] = r[i - 1];
    r[i].control = control;
  }
  const OriginalTownRecord& t = g_townRecords[town];
  r[at].distance = d;
  r[at].shownHeading = r[at].targetHeading = BearingTo(t.worldX, t.worldY, flagship);
  r[at].target = town;
  OriginalSnprintf(r[at].text, sizeof r[at].text, "%s, approx. %d miles", g_townNames[town],
                   static_cast<int32_t>(d / static_cast<uint32_t>(kWorldUnitsPerMile)));
}

void RefreshTowns(const OriginalShip* flagship) {
  for (int32_t i = 0; i < kTownMarkerCount; ++i) g_navigationRecords[i].distance = 0;
  for (uint32_t town = 0; town < kCaribbeanTownCount; ++town) {
    const OriginalTownRecord& t = g_townRecords[town];
    if (t.population == 0) continue;
    uint32_t d = ApproximatePointDistance(ShipX(flagship), ShipY(flagship), t.worldX, t.worldY);
    if (d <= kTownMarkerMinimum) continue;
    InsertTown(town, d, flagship);
  }
  for (int32_t i = 0; i < kTownMarkerCount; ++i)
    ShowOrHide(Control(g_navigationRecords[i]), g_navigationRecords[i].distance != 0);
}

void RefreshClosestFleet(OriginalShip* flagship) {
  SailingNavigationRecord& r = g_navigationRecords[kFleetMarkerRecord];
  r.target = 0;
  r.distance = kNoFleetDistance;
  OriginalShip* best = nullptr;
  auto* at = static_cast<OriginalShip*>(og_alias_g_activeShipHead);
  for (uint32_t i = 0; at != nullptr && i < og_alias_g_activeShipCount; ++i) {
    uint32_t flags = at->header.flags;
    if (at != flagship && (flags & kShipFleetLeader) != 0 && (flags & kEntityDormant) == 0) {
      uint32_t d = ApproximatePointDistance(ShipX(flagship), ShipY(flagship), ShipX(at), ShipY(at));
      if (d > kFleetMarkerNearest && d < kFleetMarkerFarthest && d < r.distance) {
        r.distance = d;
        best = at;
      }
    }
    at = static_cast<OriginalShip*>(at->header.classNext);
  }
  r.target = best != nullptr ? OriginalPayloadOf(best) : 0;
  ShowOrHide(Control(r), best != nullptr);
  if (best == nullptr) return;
  r.targetHeading = BearingTo(ShipX(best), ShipY(best), flagship);
  OriginalSnprintf(r.text, sizeof r.text, "Closest fleet, approx. %d miles",
                   static_cast<int32_t>(r.distance / static_cast<uint32_t>(kWorldUnitsPerMile)));
}

void PlaceMarker(SailingNavigationRecord& r, uint16_t entry, int32_t radius, int32_t cx, int32_t cy,
                 const RECT& client) {
  uint32_t payload = OriginalBundleFramePayload(g_sailMainSprites, entry, r.shownHeading);
  OriginalControlNode* control = Control(r);
  if (control == nullptr) return;
  SetControlVisualPayloadAllStates(control, payload);
  const auto* frame = OriginalPayloadTarget<const OriginalSpriteFrame>(payload);
  int32_t w = frame != nullptr ? static_cast<int32_t>(frame->width) : 0;
  int32_t h = frame != nullptr ? static_cast<int32_t>(frame->height) : 0;
  int32_t x = 0, y = 0;
  OffsetOriginalPositionByHeading(cx, cy, r.shownHeading, radius, &x, &y);
  control->left = x - w / 2 - client.left;
  control->top = y - h / 2 - client.top;
  control->right = control->left + w - 1;
  control->bottom = control->top + h - 1;
}

}  // namespace

uint8_t TurnOriginalMarkerHeading(uint8_t shown, uint8_t target) {
  auto d = static_cast<uint8_t>(shown - target);
  if (d > 128) return static_cast<uint8_t>(shown + 1);
  if (d >= 1) return static_cast<uint8_t>(shown - 1);
  return shown;
}

void RefreshOriginalSailingNavigationTargets() {
  OriginalShip* flagship = OriginalPrimaryShip();
  if (flagship == nullptr) return;
  RefreshTowns(flagship);
  RefreshClosestFleet(flagship);
}

int CreateOriginalSailingNavigationControls() {
  OriginalControlNode* client = FindOriginalRootClient(g_currentUiRoot);
  if (client == nullptr) return 0;
  for (int32_t i = 0; i < kNavigationRecordCount; ++i) {
    OriginalControlNode* marker = AppendOriginalChildNode(client);
    g_navigationRecords[i].control = marker;
    if (marker == nullptr) continue;
    SetControlVisualKindAllStates(marker, kVisualSpriteFrame);
    marker->flags |= kMarkerFlags;
    marker->id = kFirstMarkerControl + i;
    if (i < kTownMarkerCount) OriginalSnprintf(marker->caption, sizeof marker->caption, "%d", i + 1);
  }
  OriginalSnprintf(g_navigationRecords[kArrivalCompassRecord].text,
                   sizeof g_navigationRecords[kArrivalCompassRecord].text, "%s", "Resume Voyage");
  og_alias_g_navigationHeadingNode = Control(g_navigationRecords[kHeadingMarkerRecord]);
  return 1;
}

void UpdateOriginalSailingNavigationMarkers() {
  RECT sea{}, client{};
  if (!ResolveOriginalRootControlRectangle(g_currentUiRoot, kSeaAreaControl, &sea)) return;
  if (!ResolveOriginalControlRectangle(FindOriginalRootClient(g_currentUiRoot), &client)) return;
  int32_t cx = (sea.left + sea.right + 1) >> 1;
  int32_t cy = (sea.top + sea.bottom + 1) >> 1;
  int32_t r = (sea.right - sea.left + 1) >> 1;
  for (int32_t i = 0; i < kNavigationRecordCount; ++i) {
    SailingNavigationRecord& rec = g_navigationRecords[i];
    if (i < kTownMarkerCount)
      rec.shownHeading = rec.targetHeading;
    else
      rec.shownHeading = TurnOriginalMarkerHeading(rec.shownHeading, rec.targetHeading);
    PlaceMarker(rec, kMarkerEntries[i], r - kMarkerInset[i], cx, cy, client);
  }
}
