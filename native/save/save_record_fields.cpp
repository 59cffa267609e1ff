#include "save/save_record_fields.h"

#include <cstring>

// The words at 20 and 42 are not the reset's: they keep what they hold.
OriginalMissionRecord* ResetOriginalSaveRecordFields(OriginalMissionRecord* mission) {
  mission->active = 0;
  mission->spareText = mission->briefText = mission->completedText = mission->completed1Text = 0;
  mission->reward = 0;
  mission->span = mission->status = 0;
  mission->kind = 0;
  mission->town = 0;
  mission->flags32 = mission->byte33 = mission->stateFlags = mission->byte35 = mission->byte36 = mission->f37 = 0;
  mission->trackedShipSlotAStale = mission->f39 = mission->trackedShipSlotCStale = mission->trackedShipSlotBStale = 0;
  mission->trackedShipSlotA = 0;
  std::memset(mission->groupA, 0, sizeof mission->groupA);
  mission->trackedShipSlotB = 0;
  std::memset(mission->groupB, 0, sizeof mission->groupB);
  mission->trackedShipSlotC = 0;
  std::memset(mission->thirdGroup, 0, sizeof mission->thirdGroup);
  mission->linkedUnit = 0;
  std::memset(mission->blockY, 0, sizeof mission->blockY);
  mission->marker = 0;
  std::memset(mission->blockX, 0, sizeof mission->blockX);
  return mission;
}
