// The rations reader on arbitrary text: it stops at the end of the file,
// and a file without a header line's end changes no ration.
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include "fixtures/wind_supply_writer.h"
#include "seed.h"
#include "world/image_vars.h"
#include "world/world_economy.h"

extern "C" void SmWriteFuzzSeeds(const char* directory) {
  const std::string seeds[] = {WriteProvisionRates({2, 1, 1, 1}), WriteProvisionRates({300, -4}),
                               "Head\n" + std::string(80, 'x') + " 3\n"};
  int n = 0;
  for (const auto& text : seeds) SmWriteSeed(directory, n++, "txt", text.data(), text.size());
}

const char* const kEcon[] = {"Data", "Data/Econ", nullptr};

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  ScratchDirectory scratch("sm_provision_rates_fuzz", kEcon);
  if (!scratch.Entered() || size > 1 << 14) return 0;
  FILE* file = fopen(kProvisionRatesPath, "wb");
  if (file == nullptr) return 0;
  fwrite(data, 1, size, file);
  fclose(file);
  memset(g_fleetFoodRationRate, 0xee, sizeof g_fleetFoodRationRate);
  LoadOriginalProvisionRateTable(kProvisionRatesPath);
  if (memchr(data, '\n', size) == nullptr)
    for (uint8_t ration : g_fleetFoodRationRate)
      if (ration != 0xee) __builtin_trap();
  return 0;
}
