#include "demo_ships.h"

#include <string>

#include "demo_file.h"
#include "fixtures/ship_bundle_writer.h"

namespace fs = std::filesystem;

bool WriteDemoShips(const fs::path& root) {
  fs::path ships = root / "gfx" / "ships";
  for (uint32_t type = 0; type < kShipBundleTypes; ++type) {
    ShipBundleFiles files = WriteShipBundleFiles(type);
    std::string stem = kShipBundleStems[type];
    if (!WriteDemoFile(ships / (stem + ".spb"), files.sprites) ||
        !WriteDemoFile(ships / (stem + ".anb"), files.animations))
      return false;
  }
  return true;
}
