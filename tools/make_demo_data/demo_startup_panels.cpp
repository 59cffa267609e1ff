#include "demo_startup_panels.h"

#include <vector>

#include "demo_file.h"
#include "fixtures/hall_of_fame_writer.h"
#include "fixtures/raw_table_writer.h"
#include "fixtures/save_header_writer.h"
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

}  // namespace

bool WriteDemoStartupPanels(const fs::path& root) {
  fs::path saved = root / "SavedGames", interface = root / "Graphics" / "Interface";
  return WriteDemoFile(saved / "01.sav", WriteSaveHeader({"SAL5", "Demo voyage", "Port Royal, March 1662"})) &&
         WriteDemoFile(saved / "04.sav", WriteSaveHeader({"SAL5", "Unnamed harbour", ""})) &&
         WriteDemoFile(saved / "HallOfFame.dat", WriteHallOfFameFile(DemoHallOfFameRows())) &&
         WriteDemoFile(interface / "Credit.qxt", WriteQxtLayout(DemoCreditsLayout())) &&
         WriteDemoFile(interface / "Credit.spb", WriteSpriteBundle(DemoCreditsSprites())) &&
         WriteDemoFile(root / "gfx" / "cs" / "palette.pal", CreditsPalette());
}
