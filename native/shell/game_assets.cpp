#include "shell/game_assets.h"

#include "gfx/display_context.h"
#include "gfx/whole_file.h"
#include "platform/replay/recorded_hooks.h"
#include "runtime/game_thread_start.h"
#include "runtime/random.h"
#include "runtime/replay/replay.h"
#include "shell/image_vars.h"
#include "shell/palette_transition.h"
#include "shell/startup_menu.h"
#include "shell/translucency_table.h"

namespace {

constexpr uint32_t kBlackEntry = 0x00000000;
constexpr uint32_t kWhiteEntry = 0x00ffffff;

// A shorter file fills less; a missing one leaves the entries as they were.
void LoadGamePalette() {
  ReadOriginalFilePrefix004f1ba0(kGamePalettePath, g_gamePaletteEntries, kPaletteBytes);
  g_gamePaletteEntries[0] = kBlackEntry;
  g_gamePaletteEntries[kPaletteEntryCount - 1] = kWhiteEntry;
}

}  // namespace

void InitializeOriginalGameAssets() {
  OriginalSrand(timeGetTime());
  LoadGamePalette();
  LoadOrBuildTransparencyLookupTable(kTranslucencyTablePath, OriginalPaletteEntries(g_gamePaletteEntries));
  // No fade is started: the screen is black at this point.
  g_pendingViewCallback = UpdateEndGameTransition;
}

void ReleaseOriginalGameAssets() {
  JoinGameWorkers();
  // Under record and replay the join does not wait: the suspended worker is
  // resumed so that it sees the quit flag.
  if (ReplayMode() != kReplayOff) ResumeOriginalPaletteWorker();
  ReleaseOriginalInputAndUi();
}
