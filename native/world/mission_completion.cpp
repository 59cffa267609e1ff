// Whether the player's mission has just been completed, by its kind.
#include "entity/entity.h"
#include "world/missions.h"

namespace {

// The unit's byte at offset 711 (its dying byte), which the mission reads as aboard.
int Aboard(uint32_t unitLink) { return EntityFromLink<OriginalUnit>(unitLink)->dying != 0; }

int Complete(OriginalMissionRecord* mission) {
  mission->status |= kMissionCompleted;
  return 1;
}

}  // namespace

int TryOriginalUnitActionTransition(OriginalMissionRecord* mission) {
  if (mission == nullptr || mission->active == 0 || (mission->status & kMissionCompleted)) return 0;
  switch (mission->kind) {
    case kMissionDeliverPerson:
      if (mission->linkedUnit == 0 || !Aboard(mission->linkedUnit)) return 0;
      mission->linkedUnit = 0;
      return Complete(mission);
    case kMissionPersonJoins:
      if (mission->linkedUnit == 0) return 0;
      if (mission->stateFlags & 0x4) return Complete(mission);
      if (Aboard(mission->linkedUnit)) {
        mission->linkedUnit = 0;
        mission->status |= kMissionFailed;
      }
      return 0;
    case kMissionSinkLeader:
      if (mission->trackedShipSlotA == 0 || (mission->trackedShipSlotAStale & 1) == 0) return 0;
      return Complete(mission);
    case kMissionItem:
      if (mission->marker == 0 || (mission->flags32 & 1) == 0) return 0;
      return Complete(mission);
    default:
      return 0;
  }
}
