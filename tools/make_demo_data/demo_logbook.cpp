#include "demo_logbook.h"

#include "demo_file.h"
#include "fixtures/logbook_files.h"

namespace fs = std::filesystem;

bool WriteDemoLogBook(const fs::path& root) {
  fs::path lb = root / "gfx" / "lb";
  return WriteDemoFile(lb / "lb.qxt", WriteQxtLayout(DemoLogBookLayout())) &&
         WriteDemoFile(lb / "lb.spb", WriteSpriteBundle(DemoLogBookSprites())) &&
         WriteDemoFile(lb / "fonts.spb", WriteSpriteBundle(DemoLogBookFonts())) &&
         WriteDemoFile(lb / "lb.fst", DemoLogBookFontTable());
}
