// The load's steps over the ships: their reset for the sailing view, the
// flagship's compass and heading markers, and the spiral off the land.
#include "entity/action_tree.h"
#include "entity/entity.h"
#include "entity/entity_update.h"
#include "entity/image_vars.h"
#include "entity/point_distance.h"
#include "entity/point_geometry.h"
#include "entity/world_geometry.h"
#include "gfx/image_vars.h"
#include "screens/sea/image_vars.h"
#include "screens/sea/sailing_flags.h"
#include "screens/sea/sailing_view.h"
#include "shell/panel_controls.h"
#include "ships/image_vars.h"
#include "ships/ship.h"
#include "ships/ship_actions.h"
#include "ships/ship_update.h"
#include "ships/ship_visual.h"
#include "terrain/terrain_source.h"

namespace {

constexpr uint32_t kSailingViewMask = 0x2;
constexpr int32_t kKindSailToTown = 23;
constexpr uint32_t kKindFollowLeader = 29;
constexpr uint8_t kNoSignal = 255;
constexpr uint8_t kFullSail = 255;
constexpr int32_t kSpiralFirstStep = 40960;
constexpr int32_t kSpiralGrowth = 10240;
constexpr uint8_t kSpiralTurn = 32;
void ShowControl(void* marker, bool shown) {
  auto* control = static_cast<OriginalControlNode*>(marker);
  if (control == nullptr) return;
  if (shown)
    control->flags &= ~kControlHidden;
  else
    control->flags |= kControlHidden;
}

uint8_t BearingFromFlagship(const OriginalShip* flagship, OriginalEntityActionNode* action) {
  auto x = static_cast<int32_t>(*OriginalActionParameter(action, 0));
  auto y = static_cast<int32_t>(*OriginalActionParameter(action, 1));
  return CalculateOriginalByteHeading(x >> 4, y >> 4, EntityX(&flagship->header) >> 4,
                                      EntityY(&flagship->header) >> 4);
}

void SetUpFlagshipMarkers(OriginalShip* flagship) {
  SailingNavigationRecord& compass = g_navigationRecords[kArrivalCompassRecord];
  SailingNavigationRecord& heading = g_navigationRecords[kHeadingMarkerRecord];
  OriginalEntityActionNode* action = OriginalSailingVoyageAction(flagship);
  if (action != nullptr && static_cast<int32_t>(action->value) == kKindSailToTown) {
    ShowControl(compass.control, true);
    ShowControl(heading.control, false);
    compass.shownHeading = compass.targetHeading = BearingFromFlagship(flagship, action);
  } else {
    ShowControl(compass.control, false);
    if (action != nullptr) ShowControl(heading.control, true);
  }
  heading.shownHeading = heading.targetHeading = flagship->header.heading;
  PrepareOriginalFleetFollowerActions(flagship, kKindFollowLeader, 0);
}

void ResetShip(OriginalShip* ship, OriginalShip* flagship) {
  ship->header.animation = {};
  for (int i = 0; i < 2; ++i) {
    ship->overlayRecords[i].node = nullptr;
    ship->overlayRecords[i].stepNode = 0;
  }
  SelectOriginalShipVisualState(ship);
  if (ship->header.allegiance == kAllegiancePlayer) {
    if (ship == flagship) SetUpFlagshipMarkers(ship);
    ship->encounterOffer = kNoSignal;
    ship->sailSetting = kFullSail;
    ship->header.flags &= ~kShipSailOverride;
  } else if (flagship != nullptr) {
    ship->playerDistance = ApproximatePointDistance(EntityX(&ship->header), EntityY(&ship->header),
                                                    EntityX(&flagship->header), EntityY(&flagship->header));
    UpdateOriginalEntityActionCountFlags(ship);
  }
}

void ResetScenery(OriginalEntity* e) {
  auto* scenery = reinterpret_cast<OriginalSceneryEntity*>(e);
  e->animation.stepNode =
      const_cast<OriginalSpriteFrame*>(OriginalBundleSpriteFrame(g_sailMainSprites, 1, scenery->sceneryFrame));
  e->animation.flags |= kAnimationSingleFrame;
}

bool OnWater(int32_t x, int32_t y) { return ReadOriginalTerrainClassAtWorld(x, y, 0) >= kFirstWaterClass; }

void MoveOffLand(OriginalShip* ship) {
  int32_t x = EntityX(&ship->header), y = EntityY(&ship->header);
  if (OnWater(x, y)) return;
  // The spiral ends: past the terrain window every point counts as water.
  int32_t distance = kSpiralFirstStep;
  uint8_t bearing = kSpiralTurn;
  for (;; distance += kSpiralGrowth, bearing += kSpiralTurn) {
    int32_t px = x, py = y;
    OffsetOriginalPositionByHeading(x, y, bearing, distance, &px, &py);
    if (!OnWater(px, py)) continue;
    ship->header.x = static_cast<uint32_t>(px);
    ship->header.y = static_cast<uint32_t>(py);
    return;
  }
}

}  // namespace

OriginalEntityActionNode* OriginalSailingVoyageAction(OriginalShip* ship) {
  auto* node = static_cast<OriginalEntityActionNode*>(ship->header.actionRoot.current);
  while (node != nullptr && node->depth > 1 && node->parent != nullptr)
    node = static_cast<OriginalEntityActionNode*>(node->parent);
  return node;
}

void ResetOriginalSailingShips() {
  OriginalShip* flagship = OriginalPrimaryShip();
  auto* e = static_cast<OriginalEntity*>(og_alias_g_activeEntityHead);
  uint32_t count = og_alias_g_activeEntityCount;
  for (uint32_t i = 0; i < count && e != nullptr; ++i, e = static_cast<OriginalEntity*>(e->ringNext)) {
    if ((e->flags & kEntityReleased) != 0) continue;
    if (e->entityClass == kShipClass)
      ResetShip(reinterpret_cast<OriginalShip*>(e), flagship);
    else if (e->entityClass == 8)
      ResetScenery(e);
    else if ((e->viewMask & kSailingViewMask) == 0)
      e->animation = {};
  }
}

void MoveOriginalSailingShipsOffLand() {
  auto* ship = static_cast<OriginalShip*>(og_alias_g_activeShipHead);
  uint32_t count = og_alias_g_activeShipCount;
  for (uint32_t i = 0; ship != nullptr && i < count; ++i, ship = static_cast<OriginalShip*>(ship->header.classNext))
    MoveOffLand(ship);
}
