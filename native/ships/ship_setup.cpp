#include "ships/ship_setup.h"

#include "world/image_vars.h"

int RunOriginalShipAction004c4c70(OriginalEntity* ship) {
  ship->speed = 0;
  ship->flags &= ~kShipUnderWay;
  return -1;
}

OriginalNavigationNode* OriginalWorldNode(uint32_t node) {
  if (g_worldNodes == nullptr || node >= g_worldNodeCount) return nullptr;
  return &g_worldNodes[node];
}
