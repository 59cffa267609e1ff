// Whether an entity's action tree holds a callback: for tests that check
// the orders an operation laid out without pinning their order.
#pragma once

#include "entity/action_tree.h"
#include "ships/route_action_links.h"

inline bool TreeHolds(const OriginalEntityActionNode* node, OriginalEntityActionCallback callback, int depth = 0) {
  if (node == nullptr || depth > 8) return false;
  if (node->callback == reinterpret_cast<void*>(callback)) return true;
  const auto* child = static_cast<const OriginalEntityActionNode*>(node->firstChild);
  for (uint32_t i = 0; child != nullptr && i < node->childCount; ++i) {
    if (TreeHolds(child, callback, depth + 1)) return true;
    child = static_cast<const OriginalEntityActionNode*>(child->siblingNext);
  }
  return false;
}

// A route the town-route planner laid out starts with one of its two marks
// (leaving port or from the open sea).
inline bool HoldsTownRoute(const OriginalEntityActionNode* root) {
  return TreeHolds(root, RunOriginalShipAction004c4330) || TreeHolds(root, RunOriginalShipAction004c4350);
}
