#include "demo_battle.h"

#include <vector>

#include "demo_file.h"
#include "demo_movie.h"
#include "fixtures/battle_files.h"
#include "fixtures/audio_files.h"
#include "fixtures/map_files.h"

namespace fs = std::filesystem;

namespace {

// The adviser's answers to the ship orders (the eight aims at a whole ship
// are the adviser's own clips), each a caption that says it.
struct OrderClip {
  const char* path;
  std::vector<const char*> lines;
};
const OrderClip kOrderClips[] = {
    {"gfx/ad/cm/maimhigh.smk", {"AIM", "HIGH"}},
    {"gfx/ad/cm/mcon.smk", {"AT THE", "DECK"}},
    {"gfx/ad/cm/maimlow.smk", {"AIM", "LOW"}},
    {"gfx/ad/cm/mload.smk", {"LOAD", "THE GUNS"}},
    {"gfx/ad/cm/mholdfire.smk", {"MUSKETS", "ONLY"}},
    {"gfx/ad/sm/smram.smk", {"RAM", "HER"}},
    {"gfx/ad/sm/smboard.smk", {"PREPARE", "TO BOARD"}},
    {"gfx/ad/sm/abandon2.smk", {"ABANDON", "SHIP"}},
    {"gfx/ad/sm/smscupper.smk", {"HOLE IN", "THE HULL"}},
    {"gfx/ad/sm/smrowboat.smk", {"BOATS", "AWAY"}},
};

}  // namespace

bool WriteDemoBattle(const fs::path& root) {
  fs::path bs = root / "gfx" / "bs";
  bool ok = WriteDemoFile(bs / "bs.qxt", WriteQxtLayout(DemoBattleLayout())) &&
            WriteDemoFile(bs / "bs.spb", WriteSpriteBundle(DemoBattleSprites())) &&
            WriteDemoFile(bs / "fonts.spb", WriteSpriteBundle(DemoBattleFonts())) &&
            WriteDemoFile(bs / "bs.fst", DemoBattleFontTable()) &&
            WriteDemoFile(root / "Audio" / "Music" / "warbfla.wav", MusicWav(MusicSamples(9, 66150)));
  for (const DemoBattleArt& art : DemoBattleAnimationArt())
    ok = ok && WriteDemoFile(bs / (art.stem + ".spb"), WriteSpriteBundle(art.sprites)) &&
         WriteDemoFile(bs / (art.stem + ".anb"), art.animations);
  for (const OrderClip& clip : kOrderClips) ok = ok && WriteDemoFile(root / clip.path, DemoCaptionMovieBytes(clip.lines));
  return ok;
}
