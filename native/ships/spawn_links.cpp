#include "ships/spawn_links.h"

#include "entity/action_tree.h"

void TryOriginalLinkRecordToSpawnedDescriptor(OriginalMissionRecord*, OriginalEntity*) {}
