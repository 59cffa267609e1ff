// First versions of the town scene's services to its objects: until the
// town scene's units have their AI, the counts around an object, the units
// sent toward it and the lookouts' and muster points' updates change
// nothing.
#pragma once

#include <cstdint>

#include "runtime/records.h"

// Recounts the units around the object into its count fields.
void ComputeOriginalUnitReinforcementCounts(OriginalClass7Entity* object);
// Sends free live units of the type range within the object's radius toward it.
void AssignOriginalNearbyUnitToTarget(OriginalClass7Entity* object, int32_t lowestType, int32_t highestType);
// Kinds 0, 1 and 2: the sector lookout and the two muster points; true.
int UpdateOriginalClass7SlotRangeFromHeadingScan(OriginalClass7Entity* object);
int UpdateOriginalClass7Kind1Alarm(OriginalClass7Entity* object);
int UpdateOriginalClass7Kind2Alarm(OriginalClass7Entity* object);
