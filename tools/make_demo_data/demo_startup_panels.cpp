#include "demo_startup_panels.h"

#include <vector>

#include "demo_file.h"
#include "demo_world.h"
#include "fixtures/hall_of_fame_writer.h"
#include "fixtures/raw_table_writer.h"
#include "fixtures/save_header_writer.h"
#include "fixtures/slot_file_writer.h"
#include "fixtures/sprite_bundle_writer.h"
#include "fixtures/startup_menu_files.h"

namespace fs = std::filesystem;

namespace {

// A dusk palette: index i shades from deep blue to pale gold.
std::vector<uint8_t> CreditsPalette() {
  std::vector<uint32_t> colours;
  for (uint32_t i = 0; i < 256; ++i) colours.push_back((i << 16) | ((i * 3 / 4) << 8) | (255 - i) / 2);
  return WriteRawPalette(colours);
}

// Slot 1: a campaign saved on the map, the flagship with its crew aboard at
// the start town in January 1625.
std::vector<uint8_t> DemoCampaignSlot() {
  constexpr uint32_t kViewAt = 212, kDateAt = 220, kMapView = 1, kYear = 1625;
  constexpr uint8_t kStartTown = 75, kPlayerAllegiance = 5, kFlagshipType = 2;
  constexpr uint32_t kX = 28, kY = 32, kAllegiance = 136, kShipType = 1476, kRoster = 1048;
  const DemoTown* town = FindDemoTown(kStartTown);
  SlotFileSpec spec;
  spec.header = {"SAL5", "Demo voyage", "Port Royal, March 1662"};
  spec.worldNodes = static_cast<uint32_t>(TheDemoWorld().nodes.size());
  SlotEntity flagship, crew;
  flagship.entityClass = 1;
  flagship.saveIndex = 0;
  flagship.words = {{kX, static_cast<uint32_t>(town != nullptr ? town->position.x : 0)},
                    {kY, static_cast<uint32_t>(town != nullptr ? town->position.y : 0)},
                    {kRoster, 1}};
  flagship.bytes = {{kAllegiance, kPlayerAllegiance}, {kShipType, kFlagshipType}};
  crew.entityClass = 4;
  crew.saveIndex = 1;
  crew.bytes = {{kAllegiance, kPlayerAllegiance}};
  spec.entities = {flagship, crew};
  spec.flagship = 0;
  SlotFile file = WriteSlotFile(spec);
  file.PatchU32(0, kViewAt, kMapView);
  file.PatchU32(0, kDateAt, kYear);
  return file.bytes;
}

}  // namespace

bool WriteDemoStartupPanels(const fs::path& root) {
  fs::path saved = root / "SavedGames", interface = root / "Graphics" / "Interface";
  return WriteDemoFile(saved / "01.sav", DemoCampaignSlot()) &&
         WriteDemoFile(saved / "04.sav", WriteSaveHeader({"SAL5", "Unnamed harbour", "A harbour chart"})) &&
         WriteDemoFile(saved / "HallOfFame.dat", WriteHallOfFameFile(DemoHallOfFameRows())) &&
         WriteDemoFile(interface / "Credit.qxt", WriteQxtLayout(DemoCreditsLayout())) &&
         WriteDemoFile(interface / "Credit.spb", WriteSpriteBundle(DemoCreditsSprites())) &&
         WriteDemoFile(root / "gfx" / "cs" / "palette.pal", CreditsPalette());
}
