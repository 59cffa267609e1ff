// The update in the sailing view: the flagship stops at the world's edge,
// other leaders close in until the battle or the victory view begins, and
// every ship shows its look with the battle counters cleared.
#include "entity/action_tree.h"
#include "entity/entity.h"
#include "entity/point_distance.h"
#include "entity/world_geometry.h"
#include "gfx/display_context.h"
#include "gfx/image_vars.h"
#include "gfx/presentation_flags.h"
#include "shell/image_vars.h"
#include "shell/palette_transition.h"
#include "shell/view.h"
#include "ships/battle_update.h"
#include "ships/encounter_approach.h"
#include "ships/encounter_machine.h"
#include "ships/fleet.h"
#include "ships/motion_tuning.h"
#include "ships/route_actions.h"
#include "ships/ship.h"
#include "ships/ship_action_nodes.h"
#include "ships/ship_actions.h"
#include "ships/ship_fleet_marks.h"
#include "ships/ship_motion.h"
#include "ships/ship_setup.h"
#include "ships/ship_update.h"
#include "ships/ship_visual.h"
#include "world/wind.h"

namespace {

constexpr uint32_t kStopDepth = 0xffffffff;
constexpr uint32_t kVictoryTaken = 0x100000;
constexpr uint8_t kFirstBattleState = 6, kLastBattleState = 11;

int32_t X(const OriginalShip* s) { return static_cast<int32_t>(s->header.x); }
int32_t Y(const OriginalShip* s) { return static_cast<int32_t>(s->header.y); }

// In the border band with the wanted heading pointing out of the world;
// the first side that holds decides.
bool HeadsOutOfTheWorld(const OriginalShip* ship) {
  uint8_t wanted = ship->wantedHeading;
  auto quarter = static_cast<uint8_t>(wanted + 64);
  if (X(ship) < kSailingEdgeLow) return wanted > 128;
  if (X(ship) > kSailingEdgeEastX) return wanted < 128;
  if (Y(ship) < kSailingEdgeLow) return quarter < 128;
  if (Y(ship) > kSailingEdgeSouthY) return quarter > 128;
  return false;
}

void UpdateFlagshipFleet(OriginalShip* ship) {
  if (HeadsOutOfTheWorld(ship)) {
    AddOriginalEntityCallbackAction(&ship->header, kActionReleaseOnComplete, 1, RunOriginalShipAction004c5840, 0);
    AddOriginalEntityCallbackAction(&ship->header, kActionReleaseOnComplete, kStopDepth, RunOriginalShipAction004c4c70,
                                    0);
  }
  if (OriginalShipOnCadence(ship, 31)) SpawnOriginalClass13NearPrimaryShip();
  SampleOriginalWindAtWorld(X(ship), Y(ship), &ship->windDirection, &ship->windStrength);
}

void SwitchToView(uint32_t viewId) {
  if (RequestOriginalViewById(viewId)) g_activeSimState = kSimStopped;
}

// The leader takes up its heading 20,480 from the flagship, pointing at
// it, and its followers take their stations.
void StartBattle(OriginalShip* ship, const OriginalShip* flagship) {
  int32_t x = 0, y = 0;
  OffsetOriginalPositionByHeading(X(flagship), Y(flagship), static_cast<uint8_t>(ship->header.heading + 128),
                                  static_cast<int32_t>(kShipEngageRange), &x, &y);
  ship->header.x = static_cast<uint32_t>(x);
  ship->header.y = static_cast<uint32_t>(y);
  uint32_t count = OriginalFleetMemberCount(ship);
  if (count > 1)
    ForEachOriginalFleetShip(NextOriginalFleetShip(ship), count - 1,
                             [](OriginalShip* follower) { RunOriginalShipAction004c5890(&follower->header); });
  SwitchToView(kViewBattle);
}

void TestForBattle(OriginalShip* ship, OriginalShip* flagship) {
  bool close = ship->playerDistance <= kShipEngageRange;
  bool engaged = OriginalFlagshipAttacks(flagship, ship) ||
                 (ship->encounterState >= kFirstBattleState && ship->encounterState <= kLastBattleState);
  if (!close || !engaged) return;
  if ((ship->header.flags & kShipStruck) == 0) {
    uint32_t d = QueryOriginalPointInHeadingSector(X(ship), Y(ship), kShipSectorRange,
                                                   static_cast<uint8_t>(ship->header.heading - 64), 128, X(flagship),
                                                   Y(flagship));
    if (d < static_cast<uint32_t>(kShipSectorRange)) StartBattle(ship, flagship);
  } else if ((ship->encounterFlags & kVictoryTaken) == 0) {
    SwitchToView(kViewVictory);
  }
}

void UpdateOtherLeader(OriginalShip* ship) {
  OriginalShip* flagship = OriginalPrimaryShip();
  if (flagship == nullptr) return;
  ship->playerDistance = ApproximatePointDistance(X(ship), Y(ship), X(flagship), Y(flagship));
  UpdateOriginalShipDistanceFlags(ship);
  if ((ship->header.flags & kShipDormant) != 0) return;
  TestForBattle(ship, flagship);
  UpdateOriginalShipEncounterPresentation(ship);
}

void ClearBattleCounters(OriginalShip* ship) {
  for (OriginalShipSideGroup& side : ship->sideGroups) side.reloadTimer = 0;
  ship->partnerCooldown = 0;
  ship->frameAccumulator = 0;
  ship->headingAccumulator = 0;
}

}  // namespace

bool OriginalFlagshipAttacks(OriginalShip* flagship, const OriginalShip* ship) {
  OriginalEntityActionNode* current = CurrentShipNode(flagship);
  return current != nullptr && static_cast<int32_t>(current->value) == kShipKindAttack &&
         CurrentShipNodeTarget(flagship) == ship;
}

void UpdateOriginalShipInSailingView(OriginalShip* ship) {
  if ((ship->header.flags & kShipFleetLeader) != 0) {
    if (ship->header.allegiance == kAllegiancePlayer)
      UpdateFlagshipFleet(ship);
    else
      UpdateOtherLeader(ship);
    if (OriginalShipOnCadence(ship, 15)) CreateOriginalNearbyShipNodeMarkers(ship);
  }
  SelectOriginalShipVisualState(ship);
  ClearBattleCounters(ship);
}
