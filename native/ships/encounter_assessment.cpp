// Recognition, the relation code, the one-time relation decision and what a
// fleet met on the Caribbean map does to the voyage.
#include "ships/encounter_assessment.h"

#include <cmath>

#include "entity/entity.h"
#include "entity/point_distance.h"
#include "entity/world_geometry.h"
#include "gfx/presentation_flags.h"
#include "shell/image_vars.h"
#include "ships/fleet.h"
#include "ships/ship.h"
#include "ships/ship_contact_chance.h"
#include "world/image_vars.h"
#include "world/letters_of_marque.h"
#include "world/town_records.h"

namespace {

constexpr uint32_t kRecognised = 0x20;
constexpr uint32_t kNoMapStop = 0x10;
constexpr uint32_t kDecided = 0x2000000;
constexpr uint32_t kDecidedClosed = 0x6000000;
constexpr uint8_t kAllegianceUnknown = 6;
constexpr uint8_t kNoNationFlag = 7;
constexpr uint8_t kLastNation = 7;
constexpr uint32_t kDepartureCalm = 819200;
constexpr uint8_t kLeastChance = 5, kMostChance = 95;
constexpr uint8_t kLetterBonus = 25, kNoFlagBonus = 20;

uint8_t& RecognitionResult(OriginalShip* ship) { return ship->encounterBytes[1]; }

bool InPort(const OriginalShip* ship) { return (ship->header.flags & kShipInPort) != 0; }

// The code of the fleet's nation toward the player's flag, before the
// recognition shortcut.
uint8_t FlagRelationCode(const OriginalShip* ship) {
  uint8_t n = og_alias_g_currentNationality;
  if (ship->header.allegiance == n) return og_alias_g_sameFactionRelationCode[0];
  if (n == kNoNationFlag) return og_alias_g_stanceValueNation7;
  return OriginalDiplomacyRelation(ship->header.allegiance, n);
}

// The chance before its limits, every addition in 8 bits.
uint8_t RecognitionChance(OriginalShip* ship, const OriginalUnit* captain) {
  auto c = static_cast<uint8_t>(static_cast<uint32_t>(std::sqrt(static_cast<double>(og_alias_g_playerScoreTotal))));
  uint8_t flag = og_alias_g_currentNationality;
  if (ship->fleetRole != 1) c = static_cast<uint8_t>(c + OriginalUnitSkill(captain, 1));
  if (ship->fleetRole == 4) {
    c = static_cast<uint8_t>(c + og_alias_g_fleeChanceStageBonus);
  } else if (FindOriginalRecordByTag(static_cast<int8_t>(flag))) {
    c = ship->header.allegiance == flag ? 255 : static_cast<uint8_t>(c + kLetterBonus);
  }
  if (flag == kNoNationFlag) c = static_cast<uint8_t>(c + kNoFlagBonus);
  return c;
}

bool NearLastDepartedTown(const OriginalShip* flagship) {
  int16_t town = og_alias_g_lastDepartedTownIndex;
  // Mended: an index past the town records is no town, never read past them.
  if (town < 0 || static_cast<uint32_t>(town) >= kTownCount) return true;
  const OriginalTownRecord& record = g_townRecords[town];
  return ApproximatePointDistance(ShipX(flagship), ShipY(flagship), record.worldX, record.worldY) <= kDepartureCalm;
}

uint32_t OutcomeByAlertMode(OriginalShip* ship, OriginalShip* flagship) {
  uint32_t p = OriginalFleetSizeOf(flagship), m = OriginalFleetSizeOf(ship);
  switch (g_mapAlertMode) {
    case 0x2:
    case 0x80: return ship->playerDistance < static_cast<uint32_t>(og_alias_g_shipDisengageRangeDistance) ? 1 : 0;
    case 0x4: return ship->playerDistance < static_cast<uint32_t>(og_alias_g_shipCloseRangeDistance) ? 1 : 0;
    case 0x8: return UpdateOriginalUnitCombatRelationFlags(ship) ? 2 : 0;
    case 0x10: return p < m ? 1 : 0;
    case 0x20: return m < p ? 1 : 0;
    default: return 0;
  }
}

}  // namespace

uint8_t OriginalDiplomacyRelation(uint8_t row, uint8_t column) {
  // Mended: an allegiance byte may hold any value; past nation 7 it is
  // unaligned instead of a read past the 64-byte matrix.
  if (row > kLastNation || column > kLastNation) return og_alias_g_stanceValueNation7;
  return g_diplomacyRelations[row * 8 + column];
}

bool RollOriginalShipFleeChance(OriginalShip* ship) {
  ship = OriginalFleetLeaderOf(ship);
  if ((ship->encounterFlags & kRecognised) != 0) return true;
  if ((ship->encounterFlags & kDecided) != 0) return RecognitionResult(ship) != 0;
  auto* captain = reinterpret_cast<OriginalUnit*>(FindOriginalShipFlag1Unit(&ship->header));
  if (captain == nullptr) return false;
  if (ship->header.allegiance == kAllegianceUnknown) return true;
  uint8_t c = RecognitionChance(ship, captain);
  if (c < kLeastChance) c = kLeastChance;
  if (c > kMostChance) c = kMostChance;
  return OriginalRandomThreshold(c) != 0;
}

void ComputeOriginalShipStanceByte(OriginalShip* ship) {
  ship = OriginalFleetLeaderOf(ship);
  ship->townStanding = (ship->encounterFlags & kRecognised) != 0 ? ship->townStandingAlt : FlagRelationCode(ship);
}

bool UpdateOriginalUnitCombatRelationFlags(OriginalShip* ship) {
  ship = OriginalFleetLeaderOf(ship);
  OriginalShip* flagship = OriginalPrimaryShip();
  if ((flagship != nullptr && InPort(flagship)) || InPort(ship) || (ship->encounterFlags & kDecided) != 0)
    return false;
  bool recognised = RollOriginalShipFleeChance(ship);
  uint8_t code = recognised ? ship->townStandingAlt : FlagRelationCode(ship);
  switch (ship->fleetRole) {
    case 0:
    case 5:
      RecognitionResult(ship) = 0;
      ship->encounterFlags |= kDecidedClosed;
      return false;
    case 1:
    case 4:
      if (code <= 1) {
        RecognitionResult(ship) = recognised ? 1 : 0;
        ship->encounterFlags |= kDecidedClosed;
        return true;
      }
      break;
    default: break;
  }
  RecognitionResult(ship) = recognised ? 1 : 0;
  ship->encounterFlags |= kDecided;
  return false;
}

uint32_t QueryOriginalShipRangeBehaviorOutcome(OriginalShip* ship) {
  if (ship == nullptr) return 0;
  ship = OriginalFleetLeaderOf(ship);
  if (InPort(ship) || g_activeViewId != kViewCaribbeanMap) return 0;
  if (UpdateOriginalUnitCombatRelationFlags(ship)) return 2;
  OriginalShip* flagship = OriginalPrimaryShip();
  if (flagship == nullptr || (ship->encounterFlags & kNoMapStop) != 0 || NearLastDepartedTown(flagship)) return 0;
  return OutcomeByAlertMode(ship, flagship);
}
