// First versions of the ship services the route planners call that other
// parts of the ships build: the flagship's track points.
#pragma once

#include "runtime/records.h"

// A new track point at the flagship when needed: none is kept yet.
void SpawnOriginalClass13NearPrimaryShip();
