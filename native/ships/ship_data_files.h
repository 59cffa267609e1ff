// The ships' data files read at start-up: the world navigation graph, the
// ship class behaviour table, the attack paths and the ship kinds' bundles.
// None of these formats is read yet: each loader behaves as if its file were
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
// The seven ship kinds' bundles: none loads.
void LoadOriginalShipResources();
// Releases the bundles of ship kinds 0 to 5: none is held.
void ReleaseOriginalOrdinaryShipResources();
