#include "ships/battle_update.h"

#include "audio/image_vars.h"
#include "entity/action_tree.h"
#include "entity/entity.h"
#include "entity/point_distance.h"
#include "runtime/math_entries.h"
#include "runtime/random.h"
#include "ships/battle_update.h"
#include "ships/encounter_machine.h"
#include "ships/fleet.h"
#include "ships/motion_tuning.h"
#include "ships/route_planning.h"
#include "ships/ship.h"
#include "ships/ship_condition.h"
#include "ships/ship_contact_hooks.h"
#include "ships/ship_fire.h"
#include "ships/ship_fleet_marks.h"
#include "ships/ship_scene_services.h"
#include "ships/ship_update.h"
#include "ships/ship_visual.h"
#include "world/wind.h"

namespace {

constexpr uint8_t kSoundVolume = 255;

bool Leads(const OriginalShip* ship) { return (ship->header.flags & kShipFleetLeader) != 0; }
bool Players(const OriginalShip* ship) { return ship->header.allegiance == kAllegiancePlayer; }

void MeasureDistance(OriginalShip* ship) {
  OriginalShip* flagship = OriginalPrimaryShip();
  if (flagship == nullptr) return;
  ship->playerDistance = ApproximatePointDistance(ShipX(ship), ShipY(ship), ShipX(flagship), ShipY(flagship));
}

void ShareDistance(OriginalShip* leader) {
  uint32_t distance = leader->playerDistance;
  ForEachOriginalFleetShip(leader, OriginalFleetMemberCount(leader),
                           [distance](OriginalShip* at) { at->playerDistance = distance; });
}

void SampleWind(OriginalShip* ship) {
  SampleOriginalWindAtWorld(ShipX(ship), ShipY(ship), &ship->windDirection, &ship->windStrength);
}

void KeepAttackTimer(OriginalShip* ship) {
  if (Leads(ship)) {
    ++ship->attackTimer;
  } else if (ship->fleetLeader != nullptr) {
    ship->attackTimer = static_cast<OriginalShip*>(ship->fleetLeader)->attackTimer;
  }
}

void LeaveLeaderMarks(OriginalShip* ship) {
  if (OriginalShipOnCadence(ship, 127)) CreateOriginalNearbyShipNodeMarkers(ship);
  if (ship == OriginalPrimaryShip() && OriginalShipOnCadence(ship, 255)) SpawnOriginalClass13NearPrimaryShip();
}

// The wanted heading points out of the open area across the line it is near.
bool LeavingTheArea(const OriginalShip* ship) {
  int32_t x = ShipX(ship), y = ShipY(ship);
  uint8_t wanted = ship->wantedHeading;
  if (x <= kBattleEdgeWest && wanted > 128) return true;
  if (x >= kBattleEdgeEast && wanted < 128) return true;
  if (y <= kBattleEdgeNorth && static_cast<uint8_t>(wanted + 64) < 128) return true;
  // Kept: the south line tests the same half as the west one.
  return y >= kBattleEdgeSouth && wanted > 128;
}

void StopAtTheEdge(OriginalShip* ship) {
  if (!Players(ship) || !LeavingTheArea(ship)) return;
  AddOriginalEntityCallbackAction(&ship->header, kActionReleaseOnComplete, 1, RunOriginalShipAction004c5840, 0);
  AddOriginalEntityCallbackAction(&ship->header, kActionReleaseOnComplete, static_cast<uint32_t>(-1),
                                  RunOriginalShipAction004c4c70, 0);
}

// Counts the announced countdown down; it runs out on the frame it was 0.
void CountDownSinking(OriginalShip* ship) {
  if ((ship->header.flags & kShipSinkingAnnounced) == 0) return;
  int32_t before = ship->battleSlot;
  ship->battleSlot = before - 1;
  if (before == 0) StartOriginalShipSinking(ship);
}

void PauseOrReload(OriginalShip* ship) {
  if (ship->headingAccumulator != 0) return;
  for (OriginalShipSideGroup& side : ship->sideGroups)
    if (side.reloadTimer != 0) --side.reloadTimer;
  if (ship->frameAccumulator != 0) --ship->frameAccumulator;
}

void RunStallTimer(OriginalShip* ship) {
  if (ship->headingAccumulator < 2) {
    ship->headingAccumulator = 0;
    return;
  }
  ship->headingAccumulator -= 2;
  if ((OriginalRand() & 7) == 0 && ShipHooks().findPlayingSoundSlot(g_soundTable, kStallSoundEntry) == nullptr &&
      (OriginalRand() & 7) == 0)
    RequestOriginalSound(g_soundTable, kStallSoundEntry, ShipX(ship), ShipY(ship), 0, 0, kSoundVolume, 0);
}

void FullRateFrame(OriginalShip* ship) {
  KeepAttackTimer(ship);
  if (Leads(ship)) LeaveLeaderMarks(ship);
  StopAtTheEdge(ship);
  if (OriginalShipOnCadence(ship, 15)) MeasureDistance(ship);
  if (OriginalShipOnCadence(ship, 127)) {
    UpdateOriginalShipDistanceFlags(ship);
    SampleWind(ship);
  }
  UpdateOriginalShipAttachmentProduction(ship);
  BuildOriginalNearestTargetHeadingTable(ship);
  PauseOrReload(ship);
  CountDownSinking(ship);
  RunStallTimer(ship);
  if (ship->partnerCooldown != 0) --ship->partnerCooldown;
  if (!Players(ship)) UpdateOriginalShipEncounterPresentation(ship);
  SelectOriginalShipVisualState(ship);
}

void ReducedRateFrame(OriginalShip* ship) {
  if (Leads(ship)) {
    LeaveLeaderMarks(ship);
    if (Players(ship)) SampleWind(ship);
    ++ship->attackTimer;
    if (OriginalShipOnCadence(ship, 7)) {
      MeasureDistance(ship);
      ShareDistance(ship);
    }
  } else {
    KeepAttackTimer(ship);
  }
  if (OriginalShipOnCadence(ship, 127)) UpdateOriginalShipDistanceFlags(ship);
  UpdateOriginalShipAttachmentProduction(ship);
  CountDownSinking(ship);
  // Far from the flagship the clocks are cleared, so the ship is ready when
  // it comes close again.
  for (OriginalShipSideGroup& side : ship->sideGroups) side.reloadTimer = 0;
  ship->partnerCooldown = 0;
  ship->frameAccumulator = 0;
  ship->headingAccumulator = 0;
  if (!Players(ship)) UpdateOriginalShipEncounterPresentation(ship);
}

}  // namespace

void UpdateOriginalBattleShipVisualState(OriginalShip* ship) {
  if (ship == nullptr) return;
  uint32_t flags = ship->header.flags;
  if ((flags & kShipDormant) != 0) {
    if (Leads(ship) && ship != OriginalPrimaryShip()) {
      MeasureDistance(ship);
      ShareDistance(ship);
      UpdateOriginalShipDistanceFlags(ship);
    }
    return;
  }
  if ((flags & kShipFullRate) != 0)
    FullRateFrame(ship);
  else
    ReducedRateFrame(ship);
}
