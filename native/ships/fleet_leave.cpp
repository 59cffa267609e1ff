#include "entity/entity.h"
#include "gfx/display_context.h"
#include "gfx/image_vars.h"
#include "gfx/presentation_flags.h"
#include "gfx/ui_root_window.h"
#include "runtime/log.h"
#include "shell/image_vars.h"
#include "shell/palette_transition.h"
#include "shell/view.h"
#include "ships/encounter_assessment.h"
#include "ships/encounter_groups.h"
#include "ships/fleet.h"
#include "ships/ship_scene_services.h"
#include "world/image_vars.h"

namespace {

constexpr uint8_t kRoleArriving = 4;
constexpr uint32_t kTownCount = 85;
constexpr uint32_t kCaptureRange = 81920;
constexpr uint8_t kOutcomeCaptured = 1;
constexpr uint8_t kOutcomeNoShips = 3;

bool Leads(const OriginalShip* ship) { return (ship->header.flags & kShipFleetLeader) != 0; }

void SetCount(OriginalShip* leader, uint32_t count) {
  leader->fleetLeader = reinterpret_cast<void*>(static_cast<uintptr_t>(count));
}

void UnlinkFromRing(OriginalShip* ship) {
  auto* next = NextOriginalFleetShip(ship);
  auto* previous = static_cast<OriginalShip*>(ship->fleetPrev);
  if (previous != nullptr) previous->fleetNext = next;
  if (next != nullptr) next->fleetPrev = previous;
}

// A leader leaving a fleet of several hands it to the first other ship that
// is not a rowing boat, or else to the next ship.
void HandOverLeadership(OriginalShip* ship, uint32_t count) {
  OriginalShip* heir = nullptr;
  ForEachOriginalFleetShip(NextOriginalFleetShip(ship), count - 1, [&heir](OriginalShip* at) {
    if (heir == nullptr && at->shipType != kShipTypeRowingBoat) heir = at;
  });
  if (heir == nullptr) heir = NextOriginalFleetShip(ship);
  if (heir != nullptr) {
    PromoteOriginalShipFleetLeader(heir);
    UnlinkFromRing(ship);
    uint32_t left = OriginalFleetMemberCount(heir);
    SetCount(heir, left > 0 ? left - 1 : 0);
  }
  ship->header.flags &= ~kShipFleetLeader;
}

void HideRoot(OriginalUiRoot* root) {
  if (root != nullptr) HideOriginalControl(root->firstNode);
}

// The player lost the last ship in battle: captured while hostile ships or
// land units remain, else sunk.
void EndTheCareer(OriginalShip* ship, uint32_t countBefore) {
  ReferenceLog("last-primary-detach: ship='%s' class=%u flags=0x%08x fleet-count=%u view=%u", ship->shipName,
               static_cast<uint32_t>(ship->shipType), ship->header.flags, countBefore, g_activeViewId);
  bool captured = CountOriginalNearbyHostileFleetShips(ship, kCaptureRange) != 0 || LandPartyAshore();
  g_endgameOutcomeCode = captured ? kOutcomeCaptured : kOutcomeNoShips;
  HideRoot(g_currentUiRoot);
  HideRoot(ShipRightHandInfoRoot());
  SetOriginalPendingView(kViewEndgame);
  if ((__atomic_load_n(&g_presentationFlags, __ATOMIC_ACQUIRE) & kPresentationLoadingScreen) == 0) {
    FillOriginalPaletteRange(g_targetPalette, 0, kPaletteEntryCount - 1, 0);
    StartOriginalPaletteTransition(kPaletteTransitionDivisor);
    __atomic_or_fetch(&g_presentationFlags, kPresentationFadedOut, __ATOMIC_ACQ_REL);
  }
  g_activeSimState = 0;
}

// Mended: a home town of 85 or more changes no record, and the word never
// wraps below 0.
void CountArrivalGone(const OriginalShip* ship) {
  if (ship->homeTown >= kTownCount) return;
  uint16_t& out = g_townRecords[ship->homeTown].arrivalShipsOut;
  if (out > 0) --out;
}

void LeaveAlone(OriginalShip* ship) {
  uint32_t countBefore = OriginalFleetMemberCount(ship);
  SetCount(ship, 0);
  if (ship == OriginalPrimaryShip() && !OriginalViewIsPending(kViewEndgame)) {
    if (g_activeViewId == kViewBattle) EndTheCareer(ship, countBefore);
  } else if (ship->fleetRole == kRoleArriving) {
    CountArrivalGone(ship);
  }
  ship->header.flags &= ~kShipFleetLeader;
}

}  // namespace

void DetachOriginalShipFromFleet(OriginalShip* ship) {
  if (ship == nullptr) return;
  if (!Leads(ship)) {
    auto* leader = static_cast<OriginalShip*>(ship->fleetLeader);
    if (leader != nullptr) {
      uint32_t count = OriginalFleetMemberCount(leader);
      SetCount(leader, count > 0 ? count - 1 : 0);
    }
    UnlinkFromRing(ship);
  } else if (OriginalFleetMemberCount(ship) > 1) {
    HandOverLeadership(ship, OriginalFleetMemberCount(ship));
  } else {
    LeaveAlone(ship);
  }
  DetachOriginalShipEncounterGroup(ship);
  ship->fleetNext = ship->fleetPrev = nullptr;
  ship->fleetLeader = nullptr;
  MarkOriginalBattleRosterChanged(ship);
}
