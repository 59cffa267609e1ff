// Ship services the spawns call, in first versions until the ships keep
// station and the town scene's buildings exist.
#pragma once

#include "runtime/records.h"
#include "ships/route_action_links.h"  // the hold order

// Links the mission record to the building when they match: no building
// matches a mission yet.
void TryOriginalLinkRecordToSpawnedDescriptor(OriginalMissionRecord* mission, OriginalEntity* building);
