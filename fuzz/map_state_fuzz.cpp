// The map state block's restore on arbitrary bytes: every town index it
// leaves is -1 or names a town, a town treasure or a beach row.
#include <cstdint>
#include <vector>

#include "fixtures/map_state_writer.h"
#include "runtime/image_vars.h"
#include "screens/sea/caribbean_map_state.h"
#include "screens/sea/image_vars.h"
#include "seed.h"
#include "world/image_vars.h"

namespace {

bool Known(int32_t index) { return index >= -1 && index < 170 + static_cast<int32_t>(g_beachSiteCount); }

}  // namespace

extern "C" void SmWriteFuzzSeeds(const char* directory) {
  MapStateBlock plain;
  MapStateBlock chosen;
  chosen.selectedTown = 48, chosen.selectedIndex = 75, chosen.hoveredTownIndex = 88;
  MapStateBlock bad;
  bad.selectedTown = 300, bad.selectedIndex = -7, bad.hoveredTownIndex = 0x7fffffff;
  const std::vector<uint8_t> seeds[] = {WriteMapStateBlock(plain), WriteMapStateBlock(chosen), WriteMapStateBlock(bad)};
  int n = 0;
  for (const auto& bytes : seeds) SmWriteSeed(directory, n++, "blk", bytes.data(), bytes.size());
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size != kMapStateBlockSize) return 0;
  g_beachSiteCount = 4;
  if (!RestoreOriginalCaribbeanMapState(data)) __builtin_trap();
  if (!Known(g_mapSelectedTown) || !Known(g_mapSelectedIndex) || !Known(g_hoveredTownIndex)) __builtin_trap();
  return 0;
}
