#include "town/town_object_kinds.h"

void ComputeOriginalUnitReinforcementCounts(OriginalClass7Entity*) {}

void AssignOriginalNearbyUnitToTarget(OriginalClass7Entity*, int32_t, int32_t) {}

int UpdateOriginalClass7SlotRangeFromHeadingScan(OriginalClass7Entity*) { return 1; }

int UpdateOriginalClass7Kind1Alarm(OriginalClass7Entity*) { return 1; }

int UpdateOriginalClass7Kind2Alarm(OriginalClass7Entity*) { return 1; }
