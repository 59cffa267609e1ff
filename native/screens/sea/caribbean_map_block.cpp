// Block 10 of a saved game: the map state block, stored whole.
#include <cstring>

#include "runtime/image_vars.h"
#include "screens/sea/caribbean_map_state.h"
#include "screens/sea/image_vars.h"
#include "world/image_vars.h"
#include "world/town_records.h"

static_assert(sizeof og_block_g_mapAlertMode == kMapStateBlockSize);

namespace {

// A town, or the marker of a treasure at a town or a row of the beach table.
bool KnownMarkerIndex(int64_t index) {
  if (index >= 0 && index < kTownCount) return true;
  int64_t site = index - kTreasureMarkerBase;
  if (site >= 0 && site < kTownCount) return true;
  int64_t row = site - kTreasureMarkerBase;
  return row >= 0 && row < g_beachSiteCount;
}

template <typename T>
void CheckIndex(T& value) {
  if (!KnownMarkerIndex(value)) value = -1;
}

}  // namespace

void SaveOriginalCaribbeanMapState(uint8_t* out) { memcpy(out, og_block_g_mapAlertMode, kMapStateBlockSize); }

// Mended: the three indexes come back from the file and index the town
// records, names and beach table: one out of range becomes -1.
int RestoreOriginalCaribbeanMapState(const uint8_t* in) {
  if (in == nullptr) return 0;
  memcpy(og_block_g_mapAlertMode, in, kMapStateBlockSize);
  CheckIndex(g_mapSelectedTown);
  CheckIndex(g_mapSelectedIndex);
  CheckIndex(g_hoveredTownIndex);
  return 1;
}
