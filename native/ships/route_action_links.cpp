#include "ships/route_action_links.h"

int RunOriginalShipAction004c4a00(OriginalEntity*) { return 0; }
int RunOriginalShipAction004c4330(OriginalEntity*) { return 0; }
int RunOriginalShipAction004c4350(OriginalEntity*) { return 0; }
int RunOriginalShipAction004c5840(OriginalEntity*) { return 0; }
