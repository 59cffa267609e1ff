#include "ships/contact_links.h"

// No terrain contact: no response runs.
int CheckOriginalShipTerrainContact(OriginalShip*, int) { return 0; }
// No ship contact: the move goes ahead.
int ResolveOriginalShipPointContact(OriginalShip*, const OriginalWorldPoint*, uint8_t) { return 1; }
// No candidate: nothing to avoid.
void SelectOriginalShipAvoidanceCandidate(OriginalShip* ship, const OriginalWorldPoint*) {
  if (ship != nullptr) ship->avoidShip = 0;
}
// No attack paths: the waypoint stays where it is.
void AdvanceOriginalShipPathWaypoint(OriginalShip*) {}
