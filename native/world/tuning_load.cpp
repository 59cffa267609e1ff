// "data/normal.dat": no header and no magic; byte k is byte k of the tuning
// block (OriginalGameplayTuningBlock in records.schema, 3,748 bytes), any
// length; bytes past the block are ignored.
#include "gfx/whole_file.h"
#include "world/image_vars.h"
#include "world/tuning_block.h"

// Kept: the file's bytes are taken as given, a value of 0 included; the
// readers that divide by a tuning value guard it themselves.
int LoadOriginalGameStartupDataFile(const char* path) {
  InitializeOriginalGameplayTuningDefaults();
  return ReadOriginalFilePrefix004f1ba0(path, &og_block_g_reloadTimingBase, kTuningBlockBytes);
}

int OriginalMusicEnabled() { return og_alias_g_musicEnabled == 1 ? 1 : 0; }

int32_t OriginalShipClassCapacityBase(uint32_t type) {
  const int32_t holds[kShipTypeCount] = {og_alias_g_shipClassCapacityBase, og_alias_g_holdTonsDefault1,
                                         og_alias_g_holdTonsDefault2,      og_alias_g_holdTonsDefault3,
                                         og_alias_g_holdTonsDefault4,      og_alias_g_holdTonsDefault5};
  return type < kShipTypeCount ? holds[type] : 0;
}
