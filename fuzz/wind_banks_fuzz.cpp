// The wind banks on arbitrary files: whatever the bytes, every roll gives a
// bank inside the file image (or the calm bank of a short file), the grid
// steps toward it and every point reads a strength of at most 160.
#include <cstdint>
#include <cstdio>
#include <vector>

#include "fixtures/wind_supply_writer.h"
#include "seed.h"
#include "shell/image_vars.h"
#include "world/image_vars.h"

extern "C" void SmWriteFuzzSeeds(const char* directory) {
  std::vector<uint8_t> smooth = WriteSmoothWindBanks();
  std::vector<uint8_t> zero = WriteWindBanks([](int, int) { return 0; }, [](int, int, int, int) { return WindCell{255, 128}; });
  std::vector<uint8_t> shortFile(smooth.begin(), smooth.begin() + 5000);
  int n = 0;
  for (const auto* bytes : {&smooth, &zero, &shortFile}) SmWriteSeed(directory, n++, "wmp", bytes->data(), bytes->size());
}

const char* const kData[] = {"data", nullptr};

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  ScratchDirectory scratch("sm_wind_banks_fuzz", kData);
  if (!scratch.Entered() || size > 2 * kWindFileBytes) return 0;
  FILE* file = fopen(kWindBanksPath, "wb");
  if (file == nullptr) return 0;
  fwrite(data, 1, size, file);
  fclose(file);
  if (g_sinCosineTable == nullptr) g_sinCosineTable = LoadOriginalSinCosineTable("none");
  LoadOriginalWindBanks();
  for (uint8_t month = 0; month < kWindMonths; ++month) {
    uint32_t* bank = SelectOriginalWindBank(month);
    if (g_loadedWindBanks != nullptr) {
      auto* at = reinterpret_cast<uint8_t*>(bank);
      if (at < g_loadedWindBanks || at + kWindBankBytes > g_loadedWindBanks + kWindFileBytes) __builtin_trap();
    } else if (bank[0] != 100) {
      __builtin_trap();
    }
    g_targetWindBank = bank;
    AdvanceOriginalWindGrid();
  }
  const int32_t points[][2] = {{0, 0}, {-5, 123456789}, {245759999, 163839999}, {0x7fffffff, -0x7fffffff}};
  for (const auto& p : points) {
    uint8_t heading = 0, strength = 0;
    SampleOriginalWindAtWorld(p[0], p[1], &heading, &strength);
    if (strength > kWindStrengthCap) __builtin_trap();
  }
  ReleaseOriginalWindBanks();
  return 0;
}
