// Block 25's restore on arbitrary bytes: a short block is refused; a whole
// one comes back with no sound references or volume of the saving run, and
// saves again to the same bytes elsewhere.
#include <cstdint>
#include <cstring>
#include <vector>

#include "fixtures/sailing_flag_writer.h"
#include "screens/sea/image_vars.h"
#include "screens/sea/sailing_flags.h"
#include "seed.h"

extern "C" void SmWriteFuzzSeeds(const char* directory) {
  SailingFlagFixture plain[5];
  SailingFlagFixture stale[5];
  for (int i = 0; i < 5; ++i) {
    stale[i].raiseHeight = 50, stale[i].currentAnimation = i, stale[i].volume = 245;
    stale[i].voice = 0x5000000u + i, stale[i].table = 0x6000000u, stale[i].entry = i % 3;
  }
  const std::vector<uint8_t> seeds[] = {WriteSailingFlagBlock(plain), WriteSailingFlagBlock(stale)};
  int n = 0;
  for (const auto& bytes : seeds) SmWriteSeed(directory, n++, "blk", bytes.data(), bytes.size());
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  int restored = RestoreOriginalSailingFlagRecords(data, static_cast<uint32_t>(size));
  if (size < kSailingFlagBlockSize) {
    if (restored != 0) __builtin_trap();
    return 0;
  }
  if (restored != 1) __builtin_trap();
  for (const OriginalSailingFlagRecord& r : g_sailingFlagRecords)
    if (r.flagSound.voice != nullptr || r.flagSound.table != nullptr || r.flagSound.volume != 0) __builtin_trap();
  std::vector<uint8_t> again(kSailingFlagBlockSize);
  SaveOriginalSailingFlagRecords(again.data());
  for (size_t at = 0; at < again.size(); ++at) {
    size_t offset = at % kFileSize_OriginalSailingFlagRecord;
    if (offset == 56 || (offset >= 60 && offset < 68)) continue;
    if (again[at] != data[at]) __builtin_trap();
  }
  memset(g_sailingFlagRecords, 0, sizeof g_sailingFlagRecords);
  return 0;
}
