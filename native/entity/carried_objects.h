// Carried objects: a class-16 marker chained to the entity that holds it
// (a unit, a building or a ship).
#pragma once

#include "runtime/records.h"

// Chains the marker to the holder (taking it from a previous holder first),
// moves it to the inactive ring and counts it; nothing when the holder
// already carries it or either is null.
void AttachOriginalEntityToActionLink(OriginalEntity* object, OriginalEntity* holder);
