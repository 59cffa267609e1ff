// The actions of a ship's tree, for tests that check the orders an
// operation laid out.
#pragma once

#include <vector>

#include "entity/action_tree.h"
#include "runtime/records.h"
#include "ships/route_actions.h"
#include "ships/ship_actions.h"

inline void CollectShipActions(const OriginalEntityActionNode* first,
                               std::vector<const OriginalEntityActionNode*>& out) {
  for (const OriginalEntityActionNode* node = first; node != nullptr;) {
    out.push_back(node);
    CollectShipActions(static_cast<const OriginalEntityActionNode*>(node->firstChild), out);
    node = static_cast<const OriginalEntityActionNode*>(node->siblingNext);
    if (node == first) break;
  }
}

// The actions below the ship's root, in tree order.
inline std::vector<const OriginalEntityActionNode*> ShipActions(const OriginalShip* ship) {
  std::vector<const OriginalEntityActionNode*> out;
  CollectShipActions(static_cast<const OriginalEntityActionNode*>(ship->header.actionRoot.firstChild), out);
  return out;
}

inline int CountShipActions(const OriginalShip* ship, void* callback) {
  int n = 0;
  for (const OriginalEntityActionNode* node : ShipActions(ship)) n += node->callback == callback;
  return n;
}

// A route the town-route planner laid out starts with one of its two marks
// (leaving port or from the open sea).
inline bool HoldsTownRoute(const OriginalShip* ship) {
  return CountShipActions(ship, reinterpret_cast<void*>(RunOriginalShipAction004c4330)) +
             CountShipActions(ship, reinterpret_cast<void*>(RunOriginalShipAction004c4350)) >
         0;
}
