#include "demo_voyage.h"

#include "demo_file.h"
#include "fixtures/voyage_files.h"

namespace fs = std::filesystem;

bool WriteDemoVoyage(const fs::path& root) {
  return WriteDemoFile(root / "gfx" / "voy" / "voy.spb", WriteSpriteBundle(VoyageSprites())) &&
         WriteDemoFile(root / "gfx" / "voy" / "voy.qxt", WriteQxtLayout(VoyageLayout())) &&
         WriteDemoFile(root / "gfx" / "ts" / "fonts.fst", VoyageFontTable()) &&
         WriteDemoFile(root / "gfx" / "ts" / "fonts.spb", WriteSpriteBundle(VoyageFontSprites()));
}
