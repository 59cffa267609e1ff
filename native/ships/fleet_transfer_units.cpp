#include "entity/carried_objects.h"
#include "entity/entity.h"
#include "ships/fleet_hold.h"
#include "ships/fleet_transfers.h"
#include "ships/ship.h"
#include "world/post_battle_record.h"

namespace {

// The first participant of the category into the ship's roster.
int32_t ClaimParticipant(OriginalPostBattleRecord* record, OriginalShip* ship, PostBattleParticipantCategory category) {
  if (record == nullptr || ship == nullptr || OriginalShipHoldRoom(ship) < kCrewUnitCost) return -1;
  for (uint32_t i = 0;; ++i) {
    OriginalUnit* unit = QueryOriginalPostBattleParticipantListEntry(record, i);
    if (unit == nullptr) return -1;
    if (QueryPostBattleParticipantCategory(unit) != category) continue;
    RemoveOriginalPostBattleParticipant(record, unit);
    if (category == kParticipantPassenger) unit->header.flags |= kUnitPassenger;
    AttachOriginalUnitToShipRoster(ship, unit);
    return 1;
  }
}

}  // namespace

int32_t ClaimOriginalPostBattleParticipant70(OriginalPostBattleRecord* record, OriginalShip* ship) {
  return ClaimParticipant(record, ship, kParticipantOfficer);
}

int32_t ClaimOriginalPostBattleParticipant74(OriginalPostBattleRecord* record, OriginalShip* ship) {
  return ClaimParticipant(record, ship, kParticipantPrisoner);
}

int32_t ClaimOriginalPostBattleParticipant78(OriginalPostBattleRecord* record, OriginalShip* ship) {
  return ClaimParticipant(record, ship, kParticipantPassenger);
}

int32_t ClaimOriginalPostBattleRecordEntry7c(OriginalPostBattleRecord* record, OriginalShip* ship) {
  if (record == nullptr || ship == nullptr) return -1;
  OriginalEntity* item = QueryOriginalPostBattleRecordListFront(record);
  if (item == nullptr) return -1;
  RemoveOriginalPostBattleRecordEntry(record, item);
  AttachOriginalEntityToActionLink(item, &ship->header);
  return 1;
}
