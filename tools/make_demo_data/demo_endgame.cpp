#include "demo_endgame.h"

#include "demo_file.h"
#include "fixtures/endgame_files.h"
#include "fixtures/startup_menu_files.h"

bool WriteDemoEndgame(const std::filesystem::path& root) {
  std::filesystem::path eg = root / "gfx" / "eg";
  return WriteDemoFile(eg / "eg.qxt", WriteQxtLayout(DemoEndgameLayout())) &&
         WriteDemoFile(eg / "eg.spb", WriteSpriteBundle(DemoEndgameSprites())) &&
         WriteDemoFile(eg / "fonts.spb", WriteSpriteBundle(DemoStartupFonts())) &&
         WriteDemoFile(eg / "eg.fst", DemoStartupFontTable());
}
