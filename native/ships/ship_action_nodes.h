// What the ship callbacks read of their own node: the ship, its current
// node, the node's point (x, y, z) and the entity a node names.
#pragma once

#include <cstdint>

#include "entity/action_tree.h"
#include "entity/effects.h"
#include "entity/entity.h"
#include "runtime/records.h"

inline OriginalShip* ShipOfEntity(OriginalEntity* entity) { return reinterpret_cast<OriginalShip*>(entity); }

inline OriginalEntityActionNode* CurrentShipNode(OriginalShip* ship) {
  return static_cast<OriginalEntityActionNode*>(ship->header.actionRoot.current);
}

// The point in the current node's parameters; null without a current node.
inline OriginalWorldPoint* CurrentShipNodePoint(OriginalShip* ship) {
  OriginalEntityActionNode* node = CurrentShipNode(ship);
  return node == nullptr ? nullptr : reinterpret_cast<OriginalWorldPoint*>(OriginalActionParameter(node, 0));
}

// The entity of the current node's first parameter; null when the node
// names none (a node restored without its entity).
inline OriginalShip* CurrentShipNodeTarget(OriginalShip* ship) {
  OriginalEntityActionNode* node = CurrentShipNode(ship);
  if (node == nullptr || (node->flags & kActionTargetEntityLink) == 0) return nullptr;
  return EntityFromLink<OriginalShip>(*OriginalActionParameter(node, 0));
}

inline bool CurrentShipNodeRuns(OriginalShip* ship, OriginalEntityActionCallback callback) {
  OriginalEntityActionNode* node = CurrentShipNode(ship);
  return node != nullptr && node->callback == reinterpret_cast<void*>(callback);
}

inline OriginalWorldPoint ShipPosition(const OriginalShip* ship) {
  return {EntityX(&ship->header), EntityY(&ship->header), static_cast<int32_t>(ship->header.z)};
}

// Picks a ship to avoid on the way to the point and steers around it
// (offset 4096, range 5120); skip names a pursued ship never avoided.
void AvoidShipsOnTheWay(OriginalShip* ship, const OriginalWorldPoint* point, const OriginalShip* skip);
