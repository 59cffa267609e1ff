// The relation status of a fleet stationed at a town of its own nation.
#include "world/ship_port_relation.h"

#include "entity/entity.h"
#include "world/fleet_walk.h"
#include "world/image_vars.h"
#include "world/letters_of_marque.h"
#include "world/record_ring.h"
#include "world/town_records.h"

namespace {

constexpr uint32_t kEncounterMark2 = 0x2;
constexpr uint32_t kEncounterMark200 = 0x200;
constexpr uint32_t kEncounterMark10000 = 0x10000;
constexpr uint32_t kStationedMarks = kEncounterMark2 | kEncounterMark200 | kEncounterMark10000;
constexpr uint8_t kRoleStationed = 1;
constexpr int8_t kHighestStanding = 5;

// Kept: the relation takes the mark when it is 0 or below the threshold,
// so a relation already worse than the mark is raised to it.
void MarkRelation(OriginalShip* ship, int8_t threshold, int8_t mark) {
  if (ship->relationBytes[0] < threshold || ship->relationBytes[0] == 0) ship->relationBytes[0] = ship->relationBytes[1] = mark;
}

// The letter pass: each of the player's letters issued by the ship's
// nation costs that nation's towns their highest standing. The letter's
// issuing-nation byte is the one compared with the allegiance.
void LowerStandingsForLetters(const OriginalShip* ship) {
  uint8_t nation = ship->header.allegiance;
  FindOriginalRecord<OriginalGovernorLetterRecord>(
      og_alias_g_letterHistoryListHead, og_alias_g_letterHistoryCount, [&](const OriginalGovernorLetterRecord* letter) {
        if (letter->values[kLetterIssuingNation] != nation) return false;
        for (OriginalTownRecord& town : g_townRecords)
          if (town.nation == nation && town.governorStanding == kHighestStanding) town.governorStanding = 4;
        return false;
      });
}

void ApplyEncounterMarks(OriginalShip* ship) {
  if ((ship->encounterFlags & kEncounterMark2) != 0) {
    LowerStandingsForLetters(ship);
    MarkRelation(ship, -1, -2);
  }
  if ((ship->encounterFlags & kEncounterMark200) != 0) MarkRelation(ship, -2, -3);
  if ((ship->encounterFlags & kEncounterMark10000) != 0) MarkRelation(ship, 0, -1);
  int32_t tier = static_cast<int8_t>(ship->townStandingAlt) + ship->relationBytes[1];
  ship->townStandingAlt = static_cast<uint8_t>(tier < 0 ? 0 : tier);
  if (ship->fleetRole == kRoleStationed) {
    ship->encounterFlags &= ~kStationedMarks;
  } else {
    ship->encounterFlags = 0;
    ship->relationBytes[1] = 0;
  }
}

}  // namespace

void UpdateOriginalShipPortRelationStatus(OriginalShip* ship) {
  if (ship == nullptr || (ship->header.flags & kShipFleetLeader) == 0) return;
  OriginalTownRecord* town = FindOriginalTownRecord(ship->spawnTown);
  if (town == nullptr || town->nation != ship->header.allegiance) return;
  if (ship->encounterFlags != 0) ApplyEncounterMarks(ship);
  // Both end at the lower of the two.
  if (town->standingAdjustment < ship->relationBytes[0]) ship->relationBytes[0] = town->standingAdjustment;
  else if (town->standingAdjustment > ship->relationBytes[0]) town->standingAdjustment = ship->relationBytes[0];
}
