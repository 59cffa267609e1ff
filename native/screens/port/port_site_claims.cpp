// The mission's state as the governor of a port sees it.
#include "screens/port/image_vars.h"
#include "world/image_vars.h"
#include "world/missions.h"

int UpdateOriginalPortSiteClaimMarkers(OriginalMissionRecord* mission) {
  if (mission == nullptr || mission->active == 0) return 0;
  int changed = TryOriginalUnitActionTransition(mission);
  bool here = mission->town == og_alias_g_currentTownIndex;
  if (here && (mission->status & kMissionCompleted) != 0) return 1;
  if (here && (mission->status & kMissionFailed) != 0) return -1;
  return changed != 0 ? 2 : 0;
}
