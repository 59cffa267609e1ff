#include "demo_wind.h"

#include <string>

#include "demo_file.h"
#include "fixtures/wind_supply_writer.h"

bool WriteDemoWindAndRations(const std::filesystem::path& root) {
  std::string rations = WriteProvisionRates({1, 1, 1, 1});
  return WriteDemoFile(root / "data" / "winds.wmp", WriteSmoothWindBanks()) &&
         // Beside the other economy files: a second spelling of the folder
         // would hide them from the game's case-insensitive lookup.
         WriteDemoFile(root / "data" / "econ" / "PlayConsum.txt", std::vector<uint8_t>(rations.begin(), rations.end()));
}
