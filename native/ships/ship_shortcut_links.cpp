#include "ships/ship_shortcut_links.h"

// No firing yet: the order is not carried out.
void RequestOriginalShipFiring(OriginalShip*, OriginalEntity*, uint32_t, int32_t, int32_t) {}

// No follow actions yet: the followers keep theirs.
void PrepareOriginalFleetFollowerActions(OriginalShip*, uint32_t, uint32_t) {}

// No sector geometry yet: no point is in a sector.
uint32_t QueryOriginalPointInHeadingSector(int32_t, int32_t, int32_t, uint8_t, uint32_t, int32_t, int32_t) {
  return 2147483647u;
}

// No steering yet: the action goes on without moving the ship.
int RunOriginalShipAction004c5cc0(OriginalEntity*) { return 0; }
