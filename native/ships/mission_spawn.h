// The ships of a mission's fleet groups.
#pragma once

#include "world/mission_file.h"

// Creates the ships of the group's first fleet group, in file order.
void SpawnOriginalMissionGroupShips(OriginalMissionRecord* mission, const MissionFileView* view,
                                    const MissionGroupView* group, MissionFleet fleet);
