// The role steppers: by the fleet's relation code (townStanding) each
// moves the state and the fleet's signal; roles 0 and 5 also approach.
#include "ships/encounter_assessment.h"
#include "ships/encounter_cues.h"
#include "ships/encounter_groups.h"
#include "ships/encounter_machine.h"
#include "ships/fleet.h"
#include "ships/ship.h"
#include "ships/ship_contact_chance.h"
#include "ships/ship_firing.h"

namespace {

constexpr uint8_t kAttackState = 6, kOfferState = 1, kAnswerState = 13;
constexpr uint32_t kPeaceBreakers = kEncounterNoQuarterSeen | kEncounterOrderedAttacked | kEncounterHitByPlayer;
constexpr uint32_t kWarshipBreakers = kEncounterRecognised | kEncounterOrderedAttacked | kEncounterHitByPlayer;

void Set(OriginalShip* leader, uint8_t state) { leader->encounterState = state; }
void Set(OriginalShip* leader, uint8_t state, uint8_t signal) {
  leader->encounterState = state;
  leader->encounterOffer = signal;
}

// The relation code, 0 when the player has provoked the fleet; the guns
// cue first when the fleet is not attacking yet.
uint8_t Relation(OriginalShip* leader, uint32_t breakers, bool cueInAnyView) {
  if ((leader->encounterFlags & breakers) == 0) return leader->townStanding;
  if (leader->encounterState != kAttackState && (cueInAnyView || OriginalEncounterCuesInView()))
    QueueOriginalEncounterCue(leader, kCueOpenGuns);
  return 0;
}

void Approach(OriginalShip* leader) {
  FindOriginalShipFlag1Unit(&leader->header);
  uint32_t ready = CountOriginalUnitListMatches(leader);
  if (AdvanceOriginalShipEncounterApproachStage(leader) || !QueryOriginalShipEncounterFlagBits(leader)) return;
  OriginalShip* flagship = OriginalPrimaryShip();
  uint32_t theirs = flagship != nullptr ? CountOriginalFleetValidShips(OriginalFleetLeaderOf(flagship)) : 0;
  if (2 * ready < theirs)
    PropagateOriginalFleetFlag40Transitions(leader);
  else
    Set(leader, kAttackState);
}

// Codes 0 and 1 attack, 4 answers while no offer was answered, the rest
// (up to 5) have no business; warships also lower their signal then.
void StepWarlike(OriginalShip* leader, uint8_t code, bool lowerSignal) {
  bool open = (leader->encounterFlags & kEncounterOfferAnswered) == 0;
  if (code <= 1)
    Set(leader, kAttackState, kSignalDefy);
  else if (code == 4 && open)
    Set(leader, kAnswerState);
  else if (code <= 5 && lowerSignal)
    Set(leader, 0, kSignalNone);
  else if (code <= 5)
    Set(leader, 0);
}

}  // namespace

void StepOriginalShipEncounterPresentationState(OriginalShip* leader) {
  // Roles 0 and 5 queue no guns cue: their stepper has none.
  uint8_t code = (leader->encounterFlags & kPeaceBreakers) != 0 ? 0 : leader->townStanding;
  bool open = (leader->encounterFlags & (kEncounterOfferAnswered | kEncounterNoQuarterSeen)) == 0;
  switch (code) {
    case 0:
    case 1:
      Approach(leader);
      break;
    case 2:
    case 3:
      Set(leader, 0);
      break;
    case 4:
      Set(leader, open ? kAnswerState : 0);
      break;
    case 5:
      Set(leader, open ? kOfferState : 0);
      break;
    default:
      break;
  }
}

void UpdateOriginalShipGunSmokeCueState(OriginalShip* leader) {
  StepWarlike(leader, Relation(leader, kPeaceBreakers, false), true);
}

void UpdateOriginalShipGunFireSmokeState(OriginalShip* leader) {
  StepWarlike(leader, Relation(leader, kWarshipBreakers, true), false);
}
