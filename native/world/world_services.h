// What the world asks of the ships' room besides its steps, registered by
// the wiring at start-up: a mission's fleets, a town's scheduled
// reinforcements, the start-year ship snapshot of a new game and the
// release of a mission's port-site entities. Unregistered, no ship is made
// and the snapshot counts as missing.
#pragma once

#include <cstdint>

#include "world/mission_file.h"

struct WorldShipServices {
  void (*spawnMissionGroupShips)(OriginalMissionRecord* mission, const MissionFileView* view,
                                 const MissionGroupView* group, MissionFleet fleet);
  void (*townScheduledReinforcements)(uint32_t town);
  int32_t (*loadShipSnapshot)();
  void (*releasePortSiteEntities)(OriginalMissionRecord* mission);
};
void SetWorldShipServices(const WorldShipServices& services);
const WorldShipServices& WorldShips();
