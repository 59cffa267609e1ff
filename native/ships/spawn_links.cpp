#include "ships/spawn_links.h"

void TryOriginalLinkRecordToSpawnedDescriptor(OriginalMissionRecord*, OriginalEntity*) {}
