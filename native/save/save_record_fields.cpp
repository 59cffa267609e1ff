#include "save/save_record_fields.h"

#include <cstring>

// The words at 20 and 42 are not the reset's: they keep what they hold.
OriginalMissionRecord* ResetOriginalSaveRecordFields(OriginalMissionRecord* mission) {
  mission->active = 0;
  std::memset(mission->f4, 0, sizeof mission->f4);
  mission->f24 = 0;
  mission->f26[0] = mission->f26[1] = 0;
  mission->f28[0] = mission->f28[1] = 0;
  std::memset(mission->f32, 0, sizeof mission->f32);
  mission->trackedShipSlotAStale = mission->f39 = mission->trackedShipSlotCStale = mission->trackedShipSlotBStale = 0;
  mission->trackedShipSlotA = 0;
  std::memset(mission->f48, 0, sizeof mission->f48);
  mission->trackedShipSlotB = 0;
  std::memset(mission->f160, 0, sizeof mission->f160);
  mission->trackedShipSlotC = 0;
  std::memset(mission->f272, 0, sizeof mission->f272);
  mission->f380 = 0;
  std::memset(mission->f384, 0, sizeof mission->f384);
  mission->f444 = 0;
  std::memset(mission->f448, 0, sizeof mission->f448);
  return mission;
}
