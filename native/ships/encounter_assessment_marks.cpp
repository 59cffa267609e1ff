// Approach stages by distance, provocation marks and the fleet a provoked
// or hostile leader turns against.
#include "entity/entity.h"
#include "entity/point_distance.h"
#include "ships/encounter_assessment.h"
#include "ships/fleet.h"
#include "ships/ship.h"
#include "world/image_vars.h"

namespace {

constexpr uint32_t kStageOne = 655360, kStageTwo = 491520, kStageThree = 327680, kStageClose = 163840;
constexpr uint32_t kProvocationRange = 491520;
constexpr uint32_t kProvoked = 0x40;
constexpr uint32_t kRecognised = 0x20;
constexpr uint32_t kHitBoardedOrAttacked = 0x42;
constexpr uint32_t kSurrendered = 0x800000;
constexpr uint8_t kProvokedByPlayerBit = 0x20;
constexpr uint32_t kPlayerCode = 5;
constexpr uint8_t kLastNation = 7;

// Every active ship of the nation, not the player's, near the flagship.
void ProvokeNation(uint8_t allegiance) {
  auto* ship = static_cast<OriginalShip*>(og_alias_g_activeShipHead);
  for (uint32_t i = 0; i < og_alias_g_activeShipCount && ship != nullptr; ++i) {
    if (ship->header.allegiance != kAllegiancePlayer && ship->header.allegiance == allegiance &&
        ship->playerDistance > 0 && ship->playerDistance < kProvocationRange) {
      ship->encounterFlags |= kProvoked;
      ship->offenceMask |= kProvokedByPlayerBit;
    }
    ship = static_cast<OriginalShip*>(ship->header.classNext);
  }
}

// A leader the unprovoked fleet turns against: the player by the relation
// code, another nation when at war with the fleet's.
bool HostileWithoutOffence(const OriginalShip* leader, const OriginalShip* other) {
  uint8_t own = leader->header.allegiance, theirs = other->header.allegiance;
  if (theirs == kAllegiancePlayer) {
    bool recognised = (leader->encounterFlags & kRecognised) != 0;
    uint8_t code = recognised ? leader->townStanding
                              : OriginalDiplomacyRelation(og_alias_g_currentNationality, own);
    return code <= (leader->fleetRole == 1 ? 2 : 1);
  }
  if (theirs == own) return false;
  return OriginalDiplomacyRelation(theirs, own) < 2;
}

bool Eligible(const OriginalShip* leader, const OriginalShip* other) {
  if ((other->header.flags & kShipFleetLeader) == 0) return false;
  if (leader->offenceMask == 0) return HostileWithoutOffence(leader, other);
  uint8_t theirs = other->header.allegiance;
  return theirs != leader->header.allegiance && theirs <= kLastNation && (leader->offenceMask & (1u << theirs)) != 0;
}

}  // namespace

bool AdvanceOriginalShipEncounterApproachStage(OriginalShip* leader) {
  leader = OriginalFleetLeaderOf(leader);
  uint32_t d = leader->playerDistance;
  switch (leader->encounterState) {
    case 2: if (d < kStageOne) leader->encounterState = 3; return true;
    case 3: if (d < kStageTwo) leader->encounterState = 4; return true;
    case 4: if (d < kStageThree) leader->encounterState = 5; return true;
    case 5: return d >= kStageClose;
    default:
      if (d < kStageClose) return false;
      leader->encounterState = 2;
      return true;
  }
}

bool QueryOriginalShipEncounterFlagBits(OriginalShip* ship) {
  return (ship->encounterFlags & kHitBoardedOrAttacked) != 0;
}

void MarkOriginalFleetStateFlags(OriginalShip* ship, uint32_t flags, uint32_t code) {
  if (ship == nullptr) return;
  OriginalShip* leader = OriginalFleetLeaderOf(ship);
  if (code == kPlayerCode && (flags & kSurrendered) == 0) ProvokeNation(leader->header.allegiance);
  // Mended: a code of 8 or more sets nothing in the 8-bit mask instead of
  // shifting past the word.
  auto bit = static_cast<uint8_t>(code < 8 ? 1u << code : 0);
  ForEachOriginalShipOfFleet(leader, [&](OriginalShip* member) {
    member->encounterFlags |= flags;
    member->offenceMask |= bit;
  });
}

OriginalShip* SelectOriginalEligibleEncounterFleet(OriginalShip* leader) {
  if (leader == nullptr) return nullptr;
  leader = OriginalFleetLeaderOf(leader);
  // An unaligned fleet has no nation to take sides with.
  if (leader->header.allegiance > kLastNation) return nullptr;
  OriginalShip* best = nullptr;
  uint32_t bestDistance = 0;
  for (uint32_t i = 0; i < leader->nearbyShipCount && i < 64; ++i) {
    auto* other = static_cast<OriginalShip*>(leader->nearbyShips[i]);
    if (other == nullptr || !Eligible(leader, other)) continue;
    uint32_t d = ApproximatePointDistance(ShipX(leader), ShipY(leader), ShipX(other), ShipY(other));
    if (best == nullptr || d < bestDistance) best = other, bestDistance = d;
  }
  return best;
}
