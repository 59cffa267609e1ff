#include "demo_victory.h"

#include <vector>

#include "demo_file.h"
#include "demo_movie.h"
#include "fixtures/startup_menu_files.h"
#include "fixtures/victory_files.h"

namespace {

// The treasure, the slaughter and the two refusals to secure a ship, each
// a caption that says it.
struct Clip {
  const char* path;
  std::vector<const char*> lines;
};
const Clip kClips[] = {
    {"gfx/ad/cm/mtreas.smk", {"PESOS", "GALORE"}},
    {"gfx/ad/cm/mtreab.smk", {"JEWELS", "GALORE"}},
    {"gfx/ad/cm/mslaught.smk", {"NO", "QUARTER"}},
    {"gfx/ad/sm/smnooff.smk", {"NO OFFICER", "TO COMMAND"}},
    {"gfx/ad/sm/smnocrew.smk", {"TOO FEW", "SAILORS"}},
};

}  // namespace

bool WriteDemoVictory(const std::filesystem::path& root) {
  std::filesystem::path vs = root / "gfx" / "vs";
  if (!WriteDemoFile(vs / "vs.qxt", WriteQxtLayout(DemoVictoryLayout())) ||
      !WriteDemoFile(vs / "vs.spb", WriteSpriteBundle(DemoVictorySprites())) ||
      !WriteDemoFile(vs / "fonts.spb", WriteSpriteBundle(DemoStartupFonts())) ||
      !WriteDemoFile(vs / "vs.fst", DemoStartupFontTable()))
    return false;
  for (const Clip& clip : kClips)
    if (!WriteDemoFile(root / clip.path, DemoCaptionMovieBytes(clip.lines))) return false;
  return true;
}
