// Ship services the spawns call, in first versions until the ships keep
// station and the town scene's buildings exist.
#pragma once

#include "runtime/records.h"
#include "ships/route_actions.h"
#include "ships/ship_actions.h"

// Links the mission record to the building when they match: no building
// matches a mission yet.
void TryOriginalLinkRecordToSpawnedDescriptor(OriginalMissionRecord* mission, OriginalEntity* building);
