// The ship set-up steps an assembly calls: the visual state, the distance
// rating and the update callback (ship_visual.h, ship_update.h), the stop
// order (ship_actions.h) and the world navigation node lookup.
#pragma once

#include <cstdint>

#include "runtime/records.h"
#include "ships/ship_actions.h"  // the stop order
#include "ships/ship_data_files.h"
#include "ships/ship_update.h"
#include "ships/ship_visual.h"

// The world navigation node, or null when no such node is loaded.
OriginalNavigationNode* OriginalWorldNode(uint32_t node);
