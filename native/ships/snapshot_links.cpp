// First versions while the ships neither plan routes nor spread their
// crews and guns.
#include "ships/snapshot_links.h"

#include "world/ship_snapshot.h"

// No encounter statistics yet.
void InitializeOriginalShipEncounterField5ff(OriginalShip*) {}

// The route is over: what the fleet met goes into its town's standing; done.
int RunOriginalShipAction004c54f0(OriginalEntity* ship) {
  UpdateOriginalShipPortRelationStatus(reinterpret_cast<OriginalShip*>(ship));
  return -1;
}
