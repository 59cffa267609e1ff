// The ships' data files read at start-up: the ship class behaviour table
// (ship_behaviour_table.h), the attack paths (attack_paths.h) and the ship
// types' bundles (the navigation nodes are navigation_nodes.h's).
#pragma once

#include <cstdint>

#include "runtime/records.h"
#include "ships/attack_paths.h"
#include "ships/navigation_nodes.h"
#include "ships/ship_behaviour_table.h"

// The seven ship types' bundles into g_shipSpriteBundles and
// g_shipAnimations: a loaded sprite bundle reloads its entries, a loaded
// animation bundle stays; a missing file leaves its slot null.
void LoadOriginalShipResources();
// Releases the animation and sprite bundles of types 0 to 5; the rowing
// boat's stay loaded.
void ReleaseOriginalOrdinaryShipResources();
