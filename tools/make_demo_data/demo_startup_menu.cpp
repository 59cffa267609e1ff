#include "demo_startup_menu.h"

#include <string>

#include "demo_file.h"
#include "fixtures/sprite_bundle_writer.h"
#include "fixtures/startup_menu_files.h"
#include "fixtures/start_year_text_writer.h"

namespace fs = std::filesystem;

namespace {

bool WriteDemoStartYearTexts(const fs::path& su) {
  for (const StartYearText& entry : DemoStartYearTexts())
    if (!WriteDemoFile(su / (std::to_string(entry.year) + ".txt"), WriteStartYearText(entry))) return false;
  return true;
}

}  // namespace

bool WriteDemoStartupMenu(const fs::path& root) {
  fs::path su = root / "gfx" / "su";
  return WriteDemoFile(su / "su.qxt", WriteQxtLayout(DemoStartupLayout())) &&
         WriteDemoFile(su / "su.spb", WriteSpriteBundle(DemoStartupSprites())) &&
         WriteDemoFile(su / "fonts.spb", WriteSpriteBundle(DemoStartupFonts())) &&
         WriteDemoFile(su / "fonts.fst", DemoStartupFontTable()) && WriteDemoStartYearTexts(su);
}
