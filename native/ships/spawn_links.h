// What the spawns call of a mission's building, in a first version until
// the town scene's buildings exist.
#pragma once

#include "runtime/records.h"

// Links the mission record to the building when they match: no building
// matches a mission yet.
void TryOriginalLinkRecordToSpawnedDescriptor(OriginalMissionRecord* mission, OriginalEntity* building);
