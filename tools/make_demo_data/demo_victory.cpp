#include "demo_victory.h"

#include <vector>

#include "demo_file.h"
#include "demo_movie.h"
#include "fixtures/startup_menu_files.h"
#include "fixtures/victory_files.h"

namespace {

// The treasure, the slaughter, the refusals to secure a ship, the crew
// warnings, the cash popup's and the prizes' advice, each a caption that
// says it.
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
    {"gfx/ad/sm/smgun.smk", {"SHORT OF", "GUNNERS"}},
    {"gfx/ad/sm/smmarin.smk", {"SHORT OF", "MARINES"}},
    {"gfx/ad/sm/smsail.smk", {"SHORT OF", "SAILORS"}},
    {"gfx/ad/cm/mcrew.smk", {"CREWMEN", "APLENTY"}},
    {"gfx/ad/cm/mnoloot.smk", {"NO LOOT", "WORTH IT"}},
    {"gfx/ad/cm/mcar.smk", {"A RICH", "PRIZE"}},
    {"gfx/ad/cm/mnothing.smk", {"AN EMPTY", "HOLD"}},
    {"gfx/ad/qm/qnospace.smk", {"NO ROOM", "IN THE HOLD"}},
    {"gfx/ad/qm/qmack7.smk", {"TOO MUCH", "TO CARRY"}},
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
