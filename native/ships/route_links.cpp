#include "ships/route_links.h"

#include "entity/action_tree.h"

int RunOriginalShipRouteAction004b8030(OriginalEntity*) { return kActionComplete; }
int RunOriginalShipAction004c4fd0(OriginalEntity*) { return kActionComplete; }
int RunOriginalShipAction004c5760(OriginalEntity*) { return kActionComplete; }
int RunOriginalShipAction00425720(OriginalEntity*) { return kActionComplete; }
