// Ship services the spawns call, in first versions until the ships keep
// station and the town scene's buildings exist.
#pragma once

#include "runtime/records.h"

// The hold order: the ship keeps waiting where it is.
int RunOriginalShipAction004c5840(OriginalEntity* ship);
// Links the mission record to the building when they match: no building
// matches a mission yet.
void TryOriginalLinkRecordToSpawnedDescriptor(OriginalMissionRecord* mission, OriginalEntity* building);
