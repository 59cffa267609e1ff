#include "ships/spawn_links.h"

#include "entity/action_tree.h"

int RunOriginalShipAction004c5840(OriginalEntity*) { return kActionContinue; }

void TryOriginalLinkRecordToSpawnedDescriptor(OriginalMissionRecord*, OriginalEntity*) {}
