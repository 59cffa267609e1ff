#include "demo_wind.h"

#include <string>

#include "demo_file.h"
#include "fixtures/wind_supply_writer.h"

bool WriteDemoWindAndRations(const std::filesystem::path& root) {
  std::string rations = WriteProvisionRates({1, 1, 1, 1});
  return WriteDemoFile(root / "data" / "winds.wmp", WriteSmoothWindBanks()) &&
         WriteDemoFile(root / "data" / "Econ" / "PlayConsum.txt", std::vector<uint8_t>(rations.begin(), rations.end()));
}
