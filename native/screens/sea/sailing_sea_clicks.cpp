// Clicks into the sea area: a left press steers, pursues or answers a fleet,
// or routes to a town or a beach; a right press routes to the point or
// selects a fleet or the near town. Land and mountains are refused.
#include <cstdint>

#include "entity/entity.h"
#include "entity/image_vars.h"
#include "entity/unit_heading.h"
#include "entity/world_geometry.h"
#include "gfx/draw_state.h"
#include "gfx/image_vars.h"
#include "gfx/presentation_flags.h"
#include "gfx/ui_root_window.h"
#include "runtime/random.h"
#include "screens/sea/image_vars.h"
#include "screens/sea/sailing_flags.h"
#include "screens/sea/sailing_handler.h"
#include "shell/movie_queue.h"
#include "ships/route_planning.h"
#include "ships/ship.h"
#include "world/image_vars.h"

namespace {

constexpr const char* kPursuitMovies[] = {"gfx/ad/cm/mslaught.smk", "gfx/ad/cm/msurr.smk", "gfx/ad/cm/mhands.smk",
                                          "gfx/ad/cm/mchase.smk", "gfx/ad/cm/mbattle.smk"};
constexpr uint32_t kHeadingWheel = 256;
constexpr uint32_t kReleaseOnComplete = 8;

OriginalControlNode* HeadingMarker() {
  return static_cast<OriginalControlNode*>(g_navigationRecords[kHeadingMarkerRecord].control);
}

void Refuse(const OriginalControlEvent* event) { PlayOriginalSailingClick(event, kRefusedSound); }

// The flagship takes the order's own course; its followers follow it.
void TakeCourse(OriginalShip* flagship) {
  flagship->header.flags = (flagship->header.flags | kShipUnderWay) & ~(kShipSailOverride | kShipHoveTo);
  PrepareOriginalFleetFollowerActions(flagship, kShipKindFollow, 1);
}

void ShowCourse(OriginalShip* flagship) {
  ShowOriginalControl(HeadingMarker());
  ClearOriginalFleetFlag400(flagship);
}

void Steer(OriginalControlEvent* event, OriginalShip* flagship) {
  int32_t cx = (g_drawClipRect.left + g_drawClipRect.right) >> 1;
  int32_t cy = (g_drawClipRect.top + g_drawClipRect.bottom) >> 1;
  // The bearing from the centre toward the pointer (the target comes first).
  flagship->wantedHeading =
      static_cast<uint8_t>(CalculateOriginalScaledHeading(event->pointerX, event->pointerY, cx, cy, kHeadingWheel));
  AddOriginalShipCallbackAction(flagship, kReleaseOnComplete, OriginalShipBaseOrderDepth(flagship),
                                RunOriginalShipAction004c5cc0, kShipKindPlain);
  TakeCourse(flagship);
  g_navigationRecords[kHeadingMarkerRecord].targetHeading = flagship->wantedHeading;
  ShowCourse(flagship);
}

void GoToAnswer(OriginalShip* flagship, OriginalShip* ship) {
  OriginalEntityActionNode* node = AddOriginalShipCallbackAction(
      flagship, kReleaseOnComplete, OriginalShipBaseOrderDepth(flagship), RunOriginalShipAction004c4430,
      kShipKindSailingPursuit);
  if (node != nullptr) {
    *OriginalActionParameter(node, 0) = EntityLink(&ship->header);
    node->flags |= kActionTargetEntityLink;
  }
  TakeCourse(flagship);
}

void ClickShip(OriginalShip* flagship, OriginalShip* ship) {
  if (ship->header.allegiance == kAllegiancePlayer) return;
  if (OriginalSailingShipAnswerable(ship)) {
    GoToAnswer(flagship, ship);
  } else {
    PursueOriginalSailingFleet(flagship, ship);
    RequestOriginalQueuedMovie(kPursuitMovies[OriginalRand() % 5], 0, 1, nullptr, 0);
  }
  ShowCourse(flagship);
}

void ClickBeach(OriginalShip* flagship, int32_t index) {
  // Mended: the index comes from the scenery file; one outside the loaded
  // beach table is ignored instead of read past it.
  if (g_beachSiteTable == nullptr || index < 0 || static_cast<uint32_t>(index) >= g_beachSiteCount) return;
  const OriginalBeachSite& site = g_beachSiteTable[index];
  IssueOriginalShipTravelOrder(flagship, site.sailingX, site.sailingY);
  og_alias_g_pendingTownIndex = static_cast<int16_t>(index + kBeachTownBase);
}

void ClickScenery(OriginalControlEvent* event, OriginalShip* flagship, const OriginalSceneryEntity* scenery) {
  if (scenery->placementFlags == kSceneryTownIcon) {
    // Mended: an icon whose index names no town is ignored.
    if (static_cast<uint32_t>(scenery->markerIndex) < kTownCount)
      RouteOriginalSailingToTown(flagship, static_cast<uint32_t>(scenery->markerIndex));
  } else if (scenery->placementFlags == kSceneryBeach) {
    ClickBeach(flagship, scenery->markerIndex);
  } else if (scenery->placementFlags == kSceneryMountain) {
    Refuse(event);
  }
}

uint32_t NearbyIndexOf(const OriginalEntity* entity) {
  if (g_nearbyEntityCount == 0) return 0;
  for (uint32_t i = 0; i < g_nearbyEntityCount && i < kNearbyEntitySlots; ++i)
    if (g_nearbyEntities[i] == entity) return i;
  return g_nearbyEntityCount;
}

}  // namespace

void PressOriginalSailingSea(OriginalControlEvent* event) {
  OriginalShip* flagship = OriginalPrimaryShip();
  if (flagship == nullptr) return;
  OriginalEntity* hovered = g_hoveredEntity;
  if (hovered == nullptr) {
    int32_t x = 0, y = 0;
    ScreenToWorld(event->pointerX, event->pointerY, &x, &y);
    if (OriginalSailingSeaAt(x, y))
      Steer(event, flagship);
    else
      Refuse(event);
  } else if (hovered->entityClass == kEntityClassShip) {
    ClickShip(flagship, reinterpret_cast<OriginalShip*>(hovered));
  } else if (hovered->entityClass == kEntityClassScenery) {
    ClickScenery(event, flagship, reinterpret_cast<const OriginalSceneryEntity*>(hovered));
  }
}

void RightPressOriginalSailingSea(OriginalControlEvent* event) {
  OriginalShip* flagship = OriginalPrimaryShip();
  if (flagship == nullptr) return;
  OriginalEntity* hovered = g_hoveredEntity;
  if (hovered == nullptr) {
    int32_t x = 0, y = 0;
    ScreenToWorld(event->pointerX, event->pointerY, &x, &y);
    if (!OriginalSailingSeaAt(x, y)) {
      Refuse(event);
      return;
    }
    ScheduleOriginalShipWorldRoute(flagship, x, y);
    __atomic_or_fetch(&g_presentationFlags, kPresentationSailingCourseSet, __ATOMIC_ACQ_REL);
    ShowCourse(flagship);
  } else if (hovered->entityClass == kEntityClassShip) {
    g_selectedNearbyIndex = NearbyIndexOf(hovered);
  } else if (hovered->entityClass == kEntityClassScenery) {
    const auto* scenery = reinterpret_cast<const OriginalSceneryEntity*>(hovered);
    if (scenery->markerIndex == g_targetTownIndex)
      g_selectedNearbyIndex = g_nearbyEntityCount;
    else if ((scenery->placementFlags & kSceneryRefusedBit) != 0)
      Refuse(event);
  }
}
