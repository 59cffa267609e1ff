#include "demo_trial.h"

#include "demo_file.h"
#include "fixtures/startup_menu_files.h"
#include "fixtures/trial_files.h"

bool WriteDemoTrial(const std::filesystem::path& root) {
  std::filesystem::path ts = root / "gfx" / "ts";
  return WriteDemoFile(ts / "ts.qxt", WriteQxtLayout(DemoTrialLayout())) &&
         WriteDemoFile(ts / "ts.spb", WriteSpriteBundle(DemoTrialSprites())) &&
         WriteDemoFile(ts / "fonts.spb", WriteSpriteBundle(DemoStartupFonts())) &&
         WriteDemoFile(ts / "fonts.fst", DemoStartupFontTable());
}
