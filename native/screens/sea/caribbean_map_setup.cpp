// The load's steps over the world: the ships' reset for the map, the
// markers of the flagship, the towns and the buried treasures, and the
// zoomed camera.
#include <algorithm>
#include <cstring>

#include "entity/action_tree.h"
#include "entity/entity.h"
#include "entity/image_vars.h"
#include "entity/world_geometry.h"
#include "gfx/image_vars.h"
#include "gfx/presentation_flags.h"
#include "screens/sea/caribbean_map_scene.h"
#include "screens/sea/caribbean_map_state.h"
#include "screens/sea/caribbean_map_view.h"
#include "screens/sea/image_vars.h"
#include "shell/image_vars.h"
#include "ships/route_planning.h"
#include "ships/ship.h"
#include "ships/ship_actions.h"
#include "ships/ship_setup.h"
#include "world/buried_treasure.h"
#include "world/image_vars.h"
#include "world/record_ring.h"
#include "world/town_records.h"

namespace {

constexpr uint32_t kShipFlag2 = 0x2;
constexpr uint32_t kShipFlag1000000 = 0x1000000;
constexpr int32_t kKindVoyageHold = 21;
constexpr int32_t kKindWait = 5;
constexpr uint32_t kWaitFlags = 0x8;
constexpr uint32_t kTopDepth = 0xffffffff;

void ResetShip(OriginalShip* ship, OriginalShip* flagship) {
  ClearOriginalShipViewState(ship);
  if (ship != flagship) return;
  OriginalEntity& e = ship->header;
  if (FindOriginalEntityActionByTag(&e.actionRoot, kKindTownArrival) != nullptr)
    ScheduleOriginalShipTownRoute(ship, ship->destinationTown);
  AddOriginalShipCallbackAction(ship, kWaitFlags, kTopDepth, RunOriginalShipAction004c1b50, kKindWait);
  SelectOriginalShipVisualState(ship);
}

template <typename Visit>
void ForEachActiveShip(Visit visit) {
  auto* e = static_cast<OriginalEntity*>(og_alias_g_activeEntityHead);
  uint32_t count = og_alias_g_activeEntityCount;
  for (uint32_t i = 0; i < count && e != nullptr; ++i) {
    auto* next = static_cast<OriginalEntity*>(e->ringNext);
    if (e->entityClass == kShipClass && (e->flags & kEntityReleased) == 0) visit(reinterpret_cast<OriginalShip*>(e));
    e = next;
  }
}

// Step 10's release walks the ship list: the next link is taken first.
void ReleaseShipsOfEmptyTown(uint32_t town) {
  auto* ship = static_cast<OriginalShip*>(og_alias_g_activeShipHead);
  uint32_t count = og_alias_g_activeShipCount;
  for (uint32_t i = 0; ship != nullptr && i < count; ++i) {
    auto* next = static_cast<OriginalShip*>(ship->header.classNext);
    if (ship->header.allegiance != kAllegiancePlayer && ship->homeTown == town &&
        (ship->header.flags & kEntityReleased) == 0)
      ReleaseOriginalEntity(&ship->header);
    ship = next;
  }
}

void CreateTownMarkers() {
  for (uint32_t town = 0; town < kMarkedTownCount; ++town) {
    const OriginalTownRecord& t = g_townRecords[town];
    if (t.population == 0) {
      ReleaseShipsOfEmptyTown(town);
      continue;
    }
    auto index = static_cast<int32_t>(town);
    OriginalSceneryEntity* marker = CreateOriginalMapMarker(index, kMarkerTown, t.worldX, t.worldY,
                                                            reinterpret_cast<void*>(&DrawOriginalCaribbeanMapMarker));
    if (marker == nullptr) continue;
    marker->header.allegiance = t.nation;
    SetOriginalMapMarkerFrame(&marker->header, OriginalTownMarkerEntry(index), 0);
  }
}

// Mended: a site outside the town and beach tables gets no marker.
bool TreasureSitePoint(int32_t site, int32_t* x, int32_t* y) {
  if (site >= 0 && site < kTreasureFirstBeachSite) {
    *x = g_townRecords[site].worldX, *y = g_townRecords[site].worldY;
    return true;
  }
  int64_t row = int64_t{site} - kTreasureFirstBeachSite;
  if (site < kTreasureFirstBeachSite || g_beachSiteTable == nullptr || row >= g_beachSiteCount) return false;
  *x = g_beachSiteTable[row].x, *y = g_beachSiteTable[row].y;
  return true;
}

void CreateTreasureMarkers() {
  FindOriginalRecord<OriginalBuriedTreasureRecord>(
      og_alias_g_buriedTreasureHead, og_alias_g_buriedTreasureCount, [](OriginalBuriedTreasureRecord* record) {
        int32_t x = 0, y = 0;
        if (!TreasureSitePoint(record->site, &x, &y)) return false;
        OriginalSceneryEntity* marker =
            CreateOriginalMapMarker(record->site + kTreasureMarkerBase, kMarkerTreasure, x, y,
                                    reinterpret_cast<void*>(&DrawOriginalCaribbeanMapMarker));
        if (marker == nullptr) return false;
        marker->markerTreasure = EntityLink(record);
        SetOriginalMapMarkerFrame(&marker->header, kTreasureMarkerEntry, 0);
        return false;
      });
}

int32_t Clamp(int32_t v, int32_t low, int32_t high) { return v < low ? low : v > high ? high : v; }

}  // namespace

void ClearOriginalShipViewState(OriginalShip* ship) {
  OriginalEntity& e = ship->header;
  e.flags |= kEntityNew;
  if (ship->voyageWord != 0 || (e.flags & kShipFlag2) != 0) {
    ship->voyageWord = 0;
    e.flags &= ~(kShipFlag2 | kShipFlag1000000);
    auto* current = static_cast<OriginalEntityActionNode*>(e.actionRoot.current);
    if (current != nullptr && static_cast<int32_t>(current->value) == kKindVoyageHold)
      ReleaseOriginalEntityActionNode(current);
  }
  memset(&e.animation, 0, sizeof e.animation);
  memset(ship->overlayRecords, 0, sizeof ship->overlayRecords);
}

void ResetOriginalMapShips() {
  OriginalShip* flagship = OriginalPrimaryShip();
  ForEachActiveShip([&](OriginalShip* ship) { ResetShip(ship, flagship); });
  ForEachActiveShip([](OriginalShip* ship) { UpdateOriginalEntityActionCountFlags(ship); });
}

void CreateOriginalMapMarkers() {
  if (OriginalShip* flagship = OriginalPrimaryShip()) {
    OriginalSceneryEntity* marker = CreateOriginalMapMarker(
        kFlagshipMarkerIndex, kMarkerFlagship, EntityX(&flagship->header), EntityY(&flagship->header),
        reinterpret_cast<void*>(&DrawOriginalCaribbeanPrimaryMarker));
    if (marker != nullptr) SetOriginalMapMarkerFrame(&marker->header, kFlagshipMarkerEntry, 0);
  }
  CreateTownMarkers();
  CreateTreasureMarkers();
}

void SetUpOriginalZoomedMapCamera() {
  if ((g_worldMapFlags & kWorldMapZoomed) == 0) return;
  __atomic_or_fetch(&g_presentationFlags, kPresentationMapZoomed, __ATOMIC_ACQ_REL);
  RECT v = OriginalViewportRectangle();
  OriginalShip* flagship = OriginalPrimaryShip();
  int32_t fx = flagship != nullptr ? EntityX(&flagship->header) : 0;
  int32_t fy = flagship != nullptr ? EntityY(&flagship->header) : 0;
  int64_t cx = int64_t{fx} - int64_t{v.right / 2} * kZoomedMapScaleX;
  int64_t cy = int64_t{fy} - int64_t{v.bottom / 2} * kZoomedMapScaleY;
  cx = std::max<int64_t>(0, std::min<int64_t>(cx, int64_t{v.right} * kZoomedMapScaleX - 58));
  cy = std::max<int64_t>(0, std::min<int64_t>(cy, int64_t{v.bottom} * kZoomedMapScaleY + 64));
  g_cameraOriginX = static_cast<int32_t>(cx), g_cameraOriginY = static_cast<int32_t>(cy);
  g_mapPanOffsetX = g_cameraOriginX / kZoomedMapScaleX - v.left;
  g_mapPanOffsetY = g_cameraOriginY / kZoomedMapScaleY - v.top;
  g_mapDragStartX = g_mapDragStartY = 0;
  g_mapDrawOffsetX = Clamp(-g_mapPanOffsetX, kLoadOffsetMinX, 0);
  g_mapDrawOffsetY = Clamp(-g_mapPanOffsetY, kLoadOffsetMinY, 0);
}
