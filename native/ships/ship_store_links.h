// Ship services the stores' refresh calls that the ship motion code builds;
// first versions (ships/ship_store_links.cpp) until it lands.
#pragma once

#include "runtime/records.h"

// Rebuilds the hull footprint and motion points of motionGeometry.
void RefreshOriginalShipMotionGeometry(OriginalShip* ship);
