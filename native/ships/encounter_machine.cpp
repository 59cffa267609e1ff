// The encounter driver of a fleet leader: contact and loss, the approach
// cues, the groups, the distance bands, the surrender roll, the role
// stepper, the capture of the player and the state change and tick.
#include "ships/encounter_machine.h"

#include <cmath>

#include "entity/action_tree.h"
#include "entity/world_geometry.h"
#include "gfx/presentation_flags.h"
#include "runtime/random.h"
#include "shell/image_vars.h"
#include "shell/movie_queue.h"
#include "ships/encounter_cues.h"
#include "ships/encounter_assessment.h"
#include "ships/encounter_groups.h"
#include "ships/ship_firing.h"
#include "ships/fleet.h"
#include "ships/image_vars.h"
#include "ships/motion_tuning.h"
#include "ships/route_planning.h"
#include "ships/ship.h"
#include "ships/ship_action_nodes.h"
#include "ships/ship_actions.h"
#include "ships/ship_update.h"
#include "world/image_vars.h"
#include "world/town_records.h"

namespace {

constexpr uint32_t kCadence16 = 15;
constexpr uint32_t kCadence128 = 127;
constexpr uint8_t kNationPirate = 6;
constexpr uint8_t kFirstApproachState = 2, kLastApproachState = 5;
constexpr uint8_t kAttackState = 6;

bool Has(const OriginalShip* ship, uint32_t bits) { return (ship->encounterFlags & bits) != 0; }
bool InPort(const OriginalShip* ship) { return (ship->header.flags & kShipInPort) != 0; }
bool Struck(const OriginalShip* ship) { return (ship->header.flags & kShipStruck) != 0; }

// A struck fleet raises the colours of its home town's nation and sails home.
void SailHomeUnderOwnColours(OriginalShip* leader) {
  leader->header.flags &= ~kShipStruck;
  const OriginalTownRecord* town = FindOriginalTownRecord(leader->homeTown);
  uint8_t nation = town != nullptr ? town->nation : leader->header.allegiance;
  leader->header.allegiance = nation == kNationPirate ? kAllegianceReleased : nation;
  PruneOriginalEntityActionsAtDepth(&leader->header.actionRoot, 1);
  ScheduleOriginalShipTownRoute(leader, leader->homeTown);
}

void LoseContact(OriginalShip* leader, OriginalShip* flagship) {
  leader->encounterFlags = (leader->encounterFlags & kEncounterLostMask) | kEncounterContactLost;
  if (CurrentShipNode(leader) != nullptr && CurrentShipNodeTarget(leader) != flagship &&
      (leader->encounterOffer != kSignalNone || OriginalFlagshipAttacks(flagship, leader)))
    leader->encounterFlags |= kEncounterClosed;
  if (Struck(leader)) {
    SailHomeUnderOwnColours(leader);
    return;
  }
  ForEachOriginalShipOfFleet(leader, [](OriginalShip* at) {
    at->encounterOffer = kSignalNone;
    at->header.flags &= ~kShipStruck;
  });
  PruneOriginalEntityActionsAtDepth(&leader->header.actionRoot, OriginalShipBaseOrderDepth(leader));
  PrepareOriginalFleetFollowerActions(leader, kShipKindFollow, 0);
}

void UpdateContact(OriginalShip* leader, OriginalShip* flagship) {
  uint32_t distance = leader->playerDistance;
  if (!Has(leader, kEncounterSpotted)) {
    if (!OriginalShipOnCadence(leader, kCadence16) || InPort(flagship) || distance >= kEncounterSpotRange) return;
    leader->previousPlayerDistance = distance;
    leader->encounterFlags |= kEncounterSpotted;
    if (OriginalEncounterCuesInView()) QueueOriginalEncounterCue(leader, (OriginalRand() & 1) != 0 ? kCueAhoy : kCueSeen);
  } else if (Has(leader, kEncounterContactLost)) {
    if (OriginalShipOnCadence(leader, kCadence128) && distance < kEncounterSpotRange)
      leader->encounterFlags &= ~kEncounterContactLost;
  } else if (OriginalShipOnCadence(leader, kCadence128) && distance > kEncounterLostRange) {
    LoseContact(leader, flagship);
  }
}

void FleetSizeCue(OriginalShip* leader) {
  if (leader->playerDistance >= kEncounterSizeRange || Has(leader, kEncounterSizeCue)) return;
  leader->encounterFlags |= kEncounterSizeCue;
  if (OriginalEncounterCuesInView()) QueueOriginalEncounterCue(leader, OriginalFleetSizeCue(OriginalFleetMemberCount(leader)));
}

// Kept: the bands are exclusive, so a fleet first measured inside 327,680
// never plays its nation cue, rolls recognition or takes a relation.
void DistanceBands(OriginalShip* leader) {
  uint32_t distance = leader->playerDistance;
  if (distance < kEncounterTypeRange) {
    if (distance < kEncounterNearRange) leader->encounterFlags |= kEncounterNear;
    if (!Has(leader, kEncounterTypeCue)) {
      leader->encounterFlags |= kEncounterTypeCue;
      if (leader->header.allegiance != kNationPirate && OriginalEncounterCuesInView())
        QueueOriginalEncounterCue(leader, OriginalEncounterTypeCue(leader->fleetRole));
    }
    if (distance < kEncounterBalanceRange && Has(leader, kEncounterGroupsFormed) &&
        !Has(leader, kEncounterGroupsBalanced)) {
      leader->encounterFlags |= kEncounterGroupsBalanced;
      BalanceOriginalShipFleetEncounterGroups(leader);
    }
  } else if (distance < kEncounterNationRange && !Has(leader, kEncounterNationCue)) {
    leader->encounterFlags |= kEncounterNationCue;
    if (OriginalEncounterCuesInView()) QueueOriginalEncounterCue(leader, OriginalNationFlagCue(leader->header.allegiance));
    if (RollOriginalShipFleeChance(leader)) {
      leader->encounterFlags |= kEncounterRecognised;
      if (!Has(leader, kEncounterNoQuarterSeen) && OriginalEncounterCuesInView())
        QueueOriginalEncounterCue(leader, kCueRecognised);
    }
    ComputeOriginalShipStanceByte(leader);
  }
}

// True when the fleet struck its colours.
bool SurrenderRoll(OriginalShip* leader, const OriginalShip* flagship) {
  if (leader->playerDistance >= kEncounterNationRange || Has(leader, kEncounterSurrenderRolled) ||
      flagship->encounterOffer != kSignalNoQuarter)
    return false;
  MarkOriginalFleetStateFlags(leader, kEncounterNoQuarterSeen, kSignalNoQuarter);
  if (leader->encounterState < kFirstApproachState || leader->encounterState > kLastApproachState) return false;
  leader->encounterFlags |= kEncounterSurrenderRolled;
  uint32_t chance = OriginalEncounterSurrenderChance(og_alias_g_playerScoreTotal,
                                                     static_cast<uint32_t>(og_alias_g_visitScore), leader->fleetRole);
  if (chance != 0 && OriginalRandomThreshold(static_cast<uint8_t>(chance))) {
    MarkOriginalFleetStateFlags(leader, kEncounterSurrendered, kSignalNoQuarter);
    PropagateOriginalFleetFlag40Transitions(leader);
    return true;
  }
  leader->encounterOffer = kSignalDefy;
  return false;
}

void ReportUnknownRole(OriginalShip* leader) {
  if (!Has(leader, kEncounterRoleReported)) {
    leader->encounterFlags |= kEncounterRoleReported;
    OriginalEncounterDebugMessage("Arrr, you stupid bastard.  I'm not a recognised fleet type, gonna kick ya ass....\n");
  }
  leader->encounterState = kAttackState;
  leader->encounterOffer = kSignalDefy;
}

void StepByRole(OriginalShip* leader) {
  switch (leader->fleetRole) {
    case 0:
    case 5:
      StepOriginalShipEncounterPresentationState(leader);
      break;
    case 1:
      UpdateOriginalShipGunSmokeCueState(leader);
      break;
    case 4:
      UpdateOriginalShipGunFireSmokeState(leader);
      break;
    default:
      ReportUnknownRole(leader);
  }
}

bool WholeFleetStruck(OriginalShip* flagship) {
  bool all = true;
  ForEachOriginalShipOfFleet(flagship, [&all](OriginalShip* at) { all = all && Struck(at); });
  return all;
}

OriginalShipEncounterCallback Slot(const OriginalShipEncounterCallback* table, uint8_t state) {
  // Mended: a state beyond the tables (from a damaged saved game) runs nothing.
  return state < kEncounterStates ? table[state] : nullptr;
}

void Run(const OriginalShipEncounterCallback* table, uint8_t state, OriginalShip* leader) {
  if (OriginalShipEncounterCallback callback = Slot(table, state)) callback(leader);
}

void CopyStateAndTick(OriginalShip* leader) {
  uint32_t count = OriginalFleetMemberCount(leader);
  uint8_t state = leader->encounterState;
  if (count > 1)
    ForEachOriginalFleetShip(NextOriginalFleetShip(leader), count - 1,
                             [state](OriginalShip* at) { at->encounterState = state; });
  Run(OriginalShipEncounterTickCallbacks, state, leader);
}

// Steps 4 to 11; false when the driver stops before the capture test.
bool Approach(OriginalShip* leader, OriginalShip* flagship) {
  FleetSizeCue(leader);
  if (!InPort(flagship) && !Has(leader, kEncounterGroupsFormed)) {
    RegroupOriginalShipFleetEncounterMembers(leader);
    leader->encounterFlags |= kEncounterGroupsFormed;
  }
  if (OriginalShipOnCadence(leader, kCadence16)) {
    if (leader->previousPlayerDistance < leader->playerDistance)
      leader->encounterFlags &= ~kEncounterClosing;
    else
      leader->encounterFlags |= kEncounterClosing;
    leader->previousPlayerDistance = leader->playerDistance;
  }
  DistanceBands(leader);
  if (flagship->encounterOffer == kSignalNoQuarter && !Has(leader, kEncounterRecognised)) {
    leader->encounterFlags |= kEncounterRecognised;
    ComputeOriginalShipStanceByte(leader);
  }
  if (InPort(flagship) || SurrenderRoll(leader, flagship)) return false;
  StepByRole(leader);
  return true;
}

}  // namespace

uint32_t OriginalEncounterSurrenderChance(uint32_t fame, uint32_t infamy, uint8_t fleetRole) {
  if (fame <= infamy || static_cast<int64_t>(fame) <= og_alias_g_fleetStrengthCheckThreshold) return 0;
  auto chance = static_cast<int32_t>(std::sqrt(static_cast<double>(fame)) - std::sqrt(static_cast<double>(infamy)));
  if (fleetRole == 1) chance -= 50;
  if (fleetRole == 4) chance -= 100;
  return static_cast<uint32_t>(chance < 5 ? 5 : chance > 95 ? 95 : chance);
}

void UpdateOriginalShipEncounterPresentation(OriginalShip* ship) {
  if (ship == nullptr || (ship->header.flags & kShipFleetLeader) == 0 || InPort(ship)) return;
  OriginalShip* flagship = OriginalPrimaryShip();
  if (flagship == nullptr || flagship == ship) return;
  uint8_t oldState = ship->encounterState;
  UpdateContact(ship, flagship);
  if (Struck(ship) || !Has(ship, kEncounterSpotted) || Has(ship, kEncounterContactLost)) return;
  if (!Approach(ship, flagship)) return;
  if (WholeFleetStruck(flagship) && FindOriginalNearestFlaggedShip(flagship) == ship)
    ship->encounterState = kEncounterStateCapture;
  if (ship->encounterState != oldState) {
    Run(OriginalShipEncounterExitCallbacks, oldState, ship);
    Run(OriginalShipEncounterEnterCallbacks, ship->encounterState, ship);
  }
  if (OriginalShipOnCadence(ship, kCadence16)) CopyStateAndTick(ship);
}
