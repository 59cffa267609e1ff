// The route actions the world's trade routes, missions and arriving ships
// lay out that the ships do not run yet: each completes at once. The
// planners are the ships' own (route_planning.h); the other route callbacks
// are in route_action_links.h.
#pragma once

#include "runtime/records.h"
#include "ships/route_action_links.h"
#include "ships/route_planning.h"

// Route step, town-route patrol step, end of a move and town-slot route
// step: each done at once.
int RunOriginalShipRouteAction004b8030(OriginalEntity* ship);
int RunOriginalShipAction004c4fd0(OriginalEntity* ship);
int RunOriginalShipAction004c5760(OriginalEntity* ship);
int RunOriginalShipAction00425720(OriginalEntity* ship);
