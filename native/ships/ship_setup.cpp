#include "ships/ship_setup.h"

#include "world/image_vars.h"


OriginalNavigationNode* OriginalWorldNode(uint32_t node) {
  if (g_worldNodes == nullptr || node >= g_worldNodeCount) return nullptr;
  return &g_worldNodes[node];
}
