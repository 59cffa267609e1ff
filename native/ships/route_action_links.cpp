#include "ships/route_action_links.h"

int RunOriginalShipAction004c1a70(OriginalEntity*) { return 0; }
int RunOriginalShipAction00425730(OriginalEntity*) { return 0; }
int RunOriginalShipScriptContinuation004259a0(OriginalEntity*) { return 0; }
int RunOriginalShipDestinationContinuation00425b90(OriginalEntity*) { return 0; }
int RunOriginalShipAction004c1a20(OriginalEntity*) { return 0; }
int RunOriginalShipAction004c1990(OriginalEntity*) { return 0; }
