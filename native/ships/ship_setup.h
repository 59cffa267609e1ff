// The ship set-up steps an assembly calls, the update callback NPC ships
// get, the stop action and the world navigation node lookup. So far first
// versions: without visuals, masts, sides, a flagship distance rule or the
// navigation graph they keep nothing.
#pragma once

#include <cstdint>

#include "runtime/records.h"
#include "ships/ship_actions.h"  // the stop order
#include "ships/ship_data_files.h"
#include "ships/ship_tick_links.h"

constexpr uint32_t kShipUnderWay = 0x1;

void SelectOriginalShipVisualState(OriginalShip* ship);
void UpdateOriginalEntityActionCountFlags(OriginalShip* ship);
// The update callback of NPC and mission ships: drawn and animated.
int UpdateOriginalShipVisualState(OriginalEntity* ship);
// The world navigation node, or null when no such node is loaded.
OriginalNavigationNode* OriginalWorldNode(uint32_t node);
