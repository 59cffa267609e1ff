// The tuning overlay on arbitrary files: the block must hold the file's
// leading bytes and the defaults behind them, whatever the file's length.
#include <cstdint>
#include <cstring>
#include <vector>

#include "fixtures/tuning_writer.h"
#include "scratch.h"
#include "seed.h"
#include "world/image_vars.h"
#include "world/tuning_block.h"

extern "C" void SmWriteFuzzSeeds(const char* directory) {
  TuningFile file;
  TuningFile perturbed;
  perturbed.Perturb(9);
  const std::vector<uint8_t> seeds[] = {file.Bytes(kTuningFileBytes), file.Bytes(kTuningScalarsEnd),
                                        perturbed.Bytes(1400), perturbed.Bytes(5000)};
  int n = 0;
  for (const auto& bytes : seeds) SmWriteSeed(directory, n++, "dat", bytes.data(), bytes.size());
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::vector<uint8_t> defaults = [] {
    InitializeOriginalGameplayTuningDefaults();
    const auto* block = reinterpret_cast<const uint8_t*>(&og_block_g_reloadTimingBase);
    return std::vector<uint8_t>(block, block + kTuningBlockBytes);
  }();
  if (size > 1 << 16) return 0;
  const char* path = SmFuzzScratchFile("tuning.dat", data, size);
  if (path == nullptr) return 0;
  if (LoadOriginalGameStartupDataFile(path) != 1) __builtin_trap();
  const auto* block = reinterpret_cast<const uint8_t*>(&og_block_g_reloadTimingBase);
  size_t taken = size < kTuningBlockBytes ? size : kTuningBlockBytes;
  if (std::memcmp(block, data, taken) != 0) __builtin_trap();
  if (std::memcmp(block + taken, defaults.data() + taken, kTuningBlockBytes - taken) != 0) __builtin_trap();
  return 0;
}
