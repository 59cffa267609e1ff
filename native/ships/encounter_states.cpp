// The 14 encounter states: their enter, tick and exit callbacks and the
// three tables the driver runs them from.
#include <cmath>

#include "entity/action_tree.h"
#include "entity/entity.h"
#include "gfx/display_context.h"
#include "gfx/image_vars.h"
#include "gfx/presentation_flags.h"
#include "gfx/ui_root_window.h"
#include "runtime/random.h"
#include "shell/image_vars.h"
#include "shell/movie_queue.h"
#include "shell/view.h"
#include "ships/encounter_assessment.h"
#include "ships/encounter_groups.h"
#include "ships/encounter_machine.h"
#include "ships/fleet.h"
#include "ships/motion_tuning.h"
#include "ships/route_planning.h"
#include "ships/ship.h"
#include "ships/ship_action_nodes.h"
#include "ships/ship_actions.h"
#include "ships/ship_firing.h"
#include "ships/ship_motion.h"
#include "world/endgame_outcome.h"
#include "world/image_vars.h"

namespace {

constexpr uint32_t kCadence16 = 15;
constexpr uint8_t kFoodForOffer = 3;
constexpr uint8_t kFirstTownWithoutRecord = 80;
constexpr uint8_t kFullSpeed = 255, kStopped = 0, kCreep = 20;
constexpr int32_t kKindRetargetHeld = 114;
constexpr uint32_t kHoldFlags = kActionReleaseOnComplete;
constexpr uint32_t kHoldDepth = 0xffffffff;
constexpr uint32_t kPointActionFlags = 8;
constexpr uint8_t kStatusFollow = 0, kStatusClose = 1, kStatusRaid = 2, kStatusAttack = 3;

OriginalShip* Flagship() { return OriginalPrimaryShip(); }
bool Answered(const OriginalShip* ship) { return (ship->encounterFlags & kEncounterOfferAnswered) != 0; }
void NoOpEncounterCallback(OriginalShip*) {}

OriginalUiRoot* PopupFor(uint8_t signal) {
  switch (signal) {
    case kSignalRequestFood:
      return g_foodPopupRoot;
    case kSignalRequestEscort:
      return g_escortPopupRoot;
    case kSignalExchangeInformation:
      return g_infoPopupRoot;
    default:
      return nullptr;
  }
}

// The leader becomes the flagship's partner and the popup of the signal
// opens (none for "Offer Alliance"); once per encounter.
void OpenOffer(OriginalShip* leader, OriginalShip* flagship, uint8_t signal) {
  flagship->panelPartner = leader;
  if (OriginalUiRoot* root = PopupFor(signal)) ActivateOriginalControlRoot(root, kPlaceCentred);
}

bool WithinPopupRange(const OriginalShip* leader) {
  return leader->playerDistance < kEncounterPopupRange && !Answered(leader);
}

// The player flies a request: the fleet answers "Accept Truce" and sails
// to the flagship, which heaves to.
void AnswerPlayerRequest(OriginalShip* leader, OriginalShip* flagship, uint8_t signal) {
  leader->encounterOffer = kSignalAcceptTruce;
  ScheduleOriginalShipPointAction(leader, ShipX(flagship), ShipY(flagship), kPointActionFlags,
                                  OriginalShipBaseOrderDepth(leader), 0, 0);
  HoldOriginalFlagshipForOffer(flagship);
  if (WithinPopupRange(leader)) OpenOffer(leader, flagship, signal);
}

void ShowOwnOffer(OriginalShip* leader, OriginalShip* flagship, uint8_t signal) {
  if (signal == kSignalAcceptTruce) {
    if (g_activeViewId == kViewSailing) ApplyOriginalFleetSpeedCap(leader, kStopped);
  } else {
    ApplyOriginalFleetSpeedCap(leader, kFullSpeed);
  }
  if (signal != kSignalAcceptTruce || !WithinPopupRange(leader)) return;
  ApplyOriginalFleetSpeedCap(leader, kCreep);
  OpenOffer(leader, flagship, leader->encounterOffer);
}

// The group leaders of the fleet from start, count ships along the ring.
template <typename Visit>
void ForEachGroupLeader(OriginalShip* start, uint32_t count, Visit visit) {
  ForEachOriginalFleetShip(start, count, [&visit](OriginalShip* at) {
    if ((at->header.flags & kShipGroupLeader) != 0) visit(at);
  });
}

// From the ship after the leader, ending with the leader.
template <typename Visit>
void ForEachGroupLeaderAfter(OriginalShip* leader, Visit visit) {
  OriginalShip* next = NextOriginalFleetShip(leader);
  ForEachGroupLeader(next != nullptr ? next : leader, OriginalFleetMemberCount(leader), visit);
}

void RequestEndgame(OriginalShip* leader) {
  g_endgameOutcomeCode = kEndgameCaptured;
  RequestOriginalViewById(kViewEndgame);
  og_alias_g_currentTownIndex = leader->homeTown;
  __atomic_or_fetch(&g_presentationFlags, kPresentationNoAdviserMovies, __ATOMIC_ACQ_REL);
  ResetOriginalMovieRequests(0);
  ForEachOriginalShipOfFleet(Flagship(), [](OriginalShip* at) { at->header.flags &= ~kShipStruck; });
}

// The zero-ended exclusion list of the retargeting, in both widths the
// member searches take.
struct Exclusions {
  uint32_t links[3] = {0, 0, 0};
  OriginalShip* ships[3] = {nullptr, nullptr, nullptr};
  void Set(int slot, OriginalShip* ship) {
    links[slot] = EntityLink(ship);
    ships[slot] = ship;
  }
};

using Chooser = OriginalShip* (*)(OriginalShip* fleet, OriginalShip* groupLeader, int rank, Exclusions* list);

OriginalShip* Nearest(OriginalShip* fleet, OriginalShip* groupLeader, const Exclusions* list) {
  return FindOriginalNearestFleetShip(fleet, ShipX(groupLeader), ShipY(groupLeader),
                                      list != nullptr ? list->links : nullptr);
}

OriginalShip* ChooseForAttack(OriginalShip* fleet, OriginalShip* groupLeader, int rank, Exclusions* list) {
  OriginalShip* target = nullptr;
  if (rank == 0) {
    target = FindOriginalFleetMemberHighestField5c0(fleet, list->links);
    list->Set(0, target);
  } else if (rank == 1) {
    target = FindOriginalFleetMemberHighestField5c0(fleet, list->links);
    list->Set(1, target);
  } else if (rank == 2) {
    target = FindOriginalFleetMemberWeakestCombatValue(fleet, list->ships);
    list->Set(1, target);
  } else {
    target = Nearest(fleet, groupLeader, list);
  }
  return target;
}

OriginalShip* ChooseForRaid(OriginalShip* fleet, OriginalShip* groupLeader, int rank, Exclusions* list) {
  OriginalShip* target = nullptr;
  if (rank == 0) {
    target = FindOriginalFleetMemberLowestField5c4(fleet, list->links);
    list->Set(0, target);
  } else if (rank == 1) {
    target = FindOriginalFleetMemberWeakestCombatValue(fleet, list->ships);
    list->Set(1, target);
  } else {
    target = Nearest(fleet, groupLeader, list);
  }
  return target;
}

void Retarget(OriginalShip* leader, Chooser choose) {
  OriginalShip* fleet = SelectOriginalEligibleEncounterFleet(leader);
  if (fleet == nullptr) return;
  Exclusions list;
  int rank = 0;
  ForEachGroupLeaderAfter(leader, [&](OriginalShip* group) {
    OriginalEntityActionNode* node = CurrentShipNode(group);
    if (node == nullptr || static_cast<int32_t>(node->value) != kKindRetargetHeld)
      group->encounterTarget = EntityLink(choose(fleet, group, rank++, &list));
    RunOriginalShipEncounterGroup(group, EntityFromLink<OriginalShip>(group->encounterTarget));
  });
}

}  // namespace

void HoldOriginalFlagshipForOffer(OriginalShip* flagship) {
  PruneOriginalEntityActionsAtDepth(&flagship->header.actionRoot, OriginalShipBaseOrderDepth(flagship));
  AddOriginalShipCallbackAction(flagship, kHoldFlags, kHoldDepth, RunOriginalShipAction004c5840, kShipKindPopupOrder);
  AddOriginalShipCallbackAction(flagship, kHoldFlags, kHoldDepth, RunOriginalShipAction004c4c70, kShipKindPopupOrder);
}

uint32_t CountOriginalFleetWholeFood(OriginalShip* leader) {
  uint32_t tons = 0;
  ForEachOriginalShipOfFleet(leader, [&tons](OriginalShip* at) {
    float sum = static_cast<float>(tons) + at->cargoAmounts[0];
    tons = sum > 0.0f ? static_cast<uint32_t>(sum) : 0;
  });
  return tons;
}

void EnterOriginalShipEncounterState0(OriginalShip* leader) {
  PrepareOriginalFleetFollowerActions(leader, kShipKindFollow, 0);
  SelectOriginalFleetStatusMode(leader, kStatusFollow);
}

// Kept: entering 13 chooses nothing, so the offer stays as it was (255
// after state 1's exit).
void EnterOriginalShipEncounterStates1_13(OriginalShip* leader) {
  if (leader->encounterState != 1) return;
  uint8_t offer = kSignalExchangeInformation;
  if (OriginalRand() % 4 == 1) offer = kSignalRequestFood;
  if (OriginalRand() % 8 == 1) offer = kSignalRequestEscort;
  if (offer == kSignalRequestFood && CountOriginalFleetWholeFood(leader) < kFoodForOffer) offer = kSignalRequestEscort;
  if (offer == kSignalRequestEscort && leader->destinationTown >= kFirstTownWithoutRecord)
    offer = kSignalExchangeInformation;
  leader->encounterOffer = offer;
}

void TickOriginalShipEncounterStates1_13(OriginalShip* leader) {
  OriginalShip* flagship = Flagship();
  if (flagship == nullptr) return;
  auto signal = static_cast<int8_t>(flagship->encounterOffer);
  if (signal > static_cast<int8_t>(kSignalAcceptTruce))
    AnswerPlayerRequest(leader, flagship, static_cast<uint8_t>(signal));
  else if (leader->encounterState == 1)
    ShowOwnOffer(leader, flagship, static_cast<uint8_t>(signal));
}

void ExitOriginalShipEncounterStates1_13(OriginalShip* leader) {
  leader->encounterOffer = kSignalNone;
  ApplyOriginalFleetSpeedCap(leader, kFullSpeed);
}

void EnterOriginalShipEncounterStates2To5(OriginalShip* leader) {
  PrepareOriginalFleetFollowerActions(leader, kShipKindFollow, 0);
  SelectOriginalFleetStatusMode(leader, kStatusClose);
}

void TickOriginalShipEncounterStates2_3_5(OriginalShip* leader) {
  ForEachGroupLeaderAfter(leader, [](OriginalShip* group) { RunOriginalShipEncounterGroup(group, nullptr); });
}

void TickOriginalShipEncounterState4(OriginalShip* leader) {
  ForEachGroupLeader(leader, OriginalFleetMemberCount(leader),
                     [](OriginalShip* group) { RunOriginalShipEncounterGroup(group, nullptr); });
}

void EnterOriginalShipEncounterState6(OriginalShip* leader) { SelectOriginalFleetStatusMode(leader, kStatusAttack); }

void TickOriginalShipEncounterState6(OriginalShip* leader) {
  OriginalShip* fleet = SelectOriginalEligibleEncounterFleet(leader);
  if (fleet == nullptr) return;
  ForEachGroupLeaderAfter(leader, [fleet](OriginalShip* group) {
    RunOriginalShipEncounterGroup(group, Nearest(fleet, group, nullptr));
  });
}

void EnterOriginalShipEncounterStates7_8_10_11(OriginalShip* leader) {
  SelectOriginalFleetStatusMode(leader, kStatusClose);
}
void TickOriginalShipEncounterStates7_8_10_11(OriginalShip* leader) { Retarget(leader, ChooseForAttack); }
void EnterOriginalShipEncounterState9(OriginalShip* leader) { SelectOriginalFleetStatusMode(leader, kStatusRaid); }
void TickOriginalShipEncounterState9(OriginalShip* leader) { Retarget(leader, ChooseForRaid); }

void EnterOriginalShipEncounterState12(OriginalShip* leader) {
  if (OriginalShip* flagship = Flagship()) ScheduleOriginalShipWorldRoute(leader, ShipX(flagship), ShipY(flagship));
  RequestEndgame(leader);
}

void TickOriginalShipEncounterState12(OriginalShip* leader) {
  if (OriginalShipOnCadence(leader, kCadence16) && leader->playerDistance < kEncounterCaptureRange)
    RequestEndgame(leader);
}

void ExitOriginalShipEncounterState12(OriginalShip* leader) { ResumeOriginalShipTownRouteAfterEncounter(leader); }

#define NOOP NoOpEncounterCallback
// Slots by state 0 to 13.
const OriginalShipEncounterCallback OriginalShipEncounterEnterCallbacks[kEncounterStates] = {
    EnterOriginalShipEncounterState0,           EnterOriginalShipEncounterStates1_13,
    EnterOriginalShipEncounterStates2To5,       EnterOriginalShipEncounterStates2To5,
    EnterOriginalShipEncounterStates2To5,       EnterOriginalShipEncounterStates2To5,
    EnterOriginalShipEncounterState6,           EnterOriginalShipEncounterStates7_8_10_11,
    EnterOriginalShipEncounterStates7_8_10_11,  EnterOriginalShipEncounterState9,
    EnterOriginalShipEncounterStates7_8_10_11,  EnterOriginalShipEncounterStates7_8_10_11,
    EnterOriginalShipEncounterState12,          EnterOriginalShipEncounterStates1_13};
const OriginalShipEncounterCallback OriginalShipEncounterTickCallbacks[kEncounterStates] = {
    NOOP,
    TickOriginalShipEncounterStates1_13,
    TickOriginalShipEncounterStates2_3_5,
    TickOriginalShipEncounterStates2_3_5,
    TickOriginalShipEncounterState4,
    TickOriginalShipEncounterStates2_3_5,
    TickOriginalShipEncounterState6,
    TickOriginalShipEncounterStates7_8_10_11,
    TickOriginalShipEncounterStates7_8_10_11,
    TickOriginalShipEncounterState9,
    TickOriginalShipEncounterStates7_8_10_11,
    TickOriginalShipEncounterStates7_8_10_11,
    TickOriginalShipEncounterState12,
    TickOriginalShipEncounterStates1_13};
const OriginalShipEncounterCallback OriginalShipEncounterExitCallbacks[kEncounterStates] = {
    NOOP, ExitOriginalShipEncounterStates1_13, NOOP, NOOP, NOOP, NOOP, NOOP, NOOP, NOOP, NOOP, NOOP, NOOP,
    ExitOriginalShipEncounterState12, ExitOriginalShipEncounterStates1_13};
#undef NOOP
