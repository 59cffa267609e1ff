// The ships' data files read at start-up: the ship class behaviour table,
// the attack paths and the ship kinds' bundles (the navigation nodes are
// navigation_nodes.h's). None of these formats is read yet: each loader
// behaves as if its file were missing, so the tables stay empty.
#pragma once

#include <cstdint>

#include "runtime/records.h"
#include "ships/navigation_nodes.h"

// 0: the table is not read.
int LoadOriginalShipClassBehaviorTable(const char* path);
// Leaves g_shipAttackPathData null.
int LoadOriginalShipAttackPathData(const char* path);
// The seven ship kinds' bundles: none loads.
void LoadOriginalShipResources();
// Releases the bundles of ship kinds 0 to 5: none is held.
void ReleaseOriginalOrdinaryShipResources();
