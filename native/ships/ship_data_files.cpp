#include "ships/ship_data_files.h"

#include "runtime/arena.h"
#include "ships/image_vars.h"
#include "world/image_vars.h"

int EnsureOriginalMainNavigationNodes() { return g_worldNodes != nullptr; }

void ReleaseOriginalNavigationNodes(OriginalNavigationNode** nodes, uint32_t* count, void** extra) {
  if (nodes != nullptr && *nodes != nullptr) {
    // The nodes' link arrays come with the graph's reader; none is held yet.
    OriginalFree(*nodes);
    *nodes = nullptr;
  }
  if (extra != nullptr && *extra != nullptr) {
    OriginalFree(*extra);
    *extra = nullptr;
  }
  if (count != nullptr) *count = 0;
}

int LoadOriginalShipClassBehaviorTable(const char*) { return 0; }

int LoadOriginalShipAttackPathData(const char*) { return 0; }
