// The ships' data files read at start-up: the world navigation graph, the
// ship class behaviour table, the attack paths and the ship types' bundles.
// The first three are not read yet: each loader behaves as if its file were
// missing, so the tables stay empty.
#pragma once

#include <cstdint>

#include "runtime/records.h"

// True once "data/nr/main.nf" is loaded into g_worldNodes; false here.
int EnsureOriginalMainNavigationNodes();
// Frees every node's link array, the nodes and the extra buffer, clears the
// slots and sets the count to 0. Null slots are ignored.
void ReleaseOriginalNavigationNodes(OriginalNavigationNode** nodes, uint32_t* count, void** extra);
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
