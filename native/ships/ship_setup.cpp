#include "ships/ship_setup.h"

#include "world/image_vars.h"

// The visual steps have nothing to set until ships have visuals.
void SelectOriginalShipVisualState(OriginalShip*) {}
// No flagship distance rule yet: the flags stay as they are.
void UpdateOriginalEntityActionCountFlags(OriginalShip*) {}

int UpdateOriginalShipVisualState(OriginalEntity*) { return 1; }

OriginalNavigationNode* OriginalWorldNode(uint32_t node) {
  if (g_worldNodes == nullptr || node >= g_worldNodeCount) return nullptr;
  return &g_worldNodes[node];
}
