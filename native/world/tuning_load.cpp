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
