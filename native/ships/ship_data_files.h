// The ships' data files read at start-up: the ship class behaviour table,
// the attack paths and the ship types' bundles (the navigation nodes are
// navigation_nodes.h's). The first two are not read yet: each loader
// behaves as if its file were missing, so the tables stay empty.
#pragma once

#include <cstdint>

#include "runtime/records.h"
#include "ships/navigation_nodes.h"

// 0: the table is not read.
int LoadOriginalShipClassBehaviorTable(const char* path);
// Leaves g_shipAttackPathData null.
int LoadOriginalShipAttackPathData(const char* path);
// The seven ship types' bundles into g_shipSpriteBundles and
// g_shipAnimations: a loaded sprite bundle reloads its entries, a loaded
// animation bundle stays; a missing file leaves its slot null.
void LoadOriginalShipResources();
// Releases the animation and sprite bundles of types 0 to 5; the rowing
// boat's stay loaded.
void ReleaseOriginalOrdinaryShipResources();
