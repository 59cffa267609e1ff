// The town set: the navigation nodes of the town whose battle scene is
// loaded, "data/nr/<town name>_<year>S.nf" of the current year or the
// nearest earlier year from 1624.
#include <cstring>

#include "os/critical_section.h"
#include "platform/lockstep.h"
#include "runtime/format.h"
#include "runtime/log.h"
#include "ships/image_vars.h"
#include "ships/navigation_nodes.h"
#include "world/image_vars.h"
#include "world/town_records.h"

namespace {

constexpr int32_t kFirstYear = 1624;

// Zeroed, it works without initialisation.
CRITICAL_SECTION townNodesLock;

// A town name becomes part of a path: one holding a separator or ".." is
// refused so it cannot lead outside "data/nr/".
int SafeTownName(const char* name) {
  return name != nullptr && name[0] != 0 && strchr(name, '/') == nullptr && strchr(name, '\\') == nullptr &&
         strstr(name, "..") == nullptr;
}

OriginalNavigationNode* LoadTownYear(const char* name, int32_t year, uint32_t* count) {
  char path[260];
  int length = OriginalSnprintf(path, sizeof path, "data/nr/%s_%dS.nf", name, year);
  if (length < 0 || static_cast<size_t>(length) >= sizeof path) return nullptr;
  return LoadOriginalNavigationNodes(path, count, nullptr);
}

}  // namespace

void LockOriginalTownNavigationNodes() { EnterCriticalSection(&townNodesLock); }

void UnlockOriginalTownNavigationNodes() { LeaveCriticalSection(&townNodesLock); }

void LoadOriginalTownNavigationNodes(uint32_t town) {
  {
    TownNavigationNodesGuard guard;
    ReleaseOriginalNavigationNodes(&g_townNodes, &g_townNodeCount, nullptr);
  }
  int32_t year = g_currentDate.year;
  if (town >= kTownCount || year < kFirstYear) return;
  const char* name = g_townNames[town];
  if (!SafeTownName(name)) {
    ReferenceLog("navigation nodes: town %u's name cannot name a file; no town set", town);
    return;
  }
  // Mended: the set is loaded into locals and published under the lock, so
  // the game fiber never sees it half read.
  OriginalNavigationNode* nodes = nullptr;
  uint32_t count = 0;
  for (; year >= kFirstYear && nodes == nullptr; --year) nodes = LoadTownYear(name, year, &count);
  if (nodes == nullptr) return;
  TownNavigationNodesGuard guard;
  ReleaseOriginalNavigationNodes(&g_townNodes, &g_townNodeCount, nullptr);
  g_townNodes = nodes;
  g_townNodeCount = count;
}
