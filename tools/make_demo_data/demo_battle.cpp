#include "demo_battle.h"

#include "demo_file.h"
#include "fixtures/battle_files.h"
#include "fixtures/audio_files.h"
#include "fixtures/map_files.h"

namespace fs = std::filesystem;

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
  return ok;
}
