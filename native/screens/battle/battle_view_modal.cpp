// The battle clock around a modal panel.
#include "gfx/image_vars.h"
#include "gfx/presentation_flags.h"
#include "gfx/ui_root_window.h"
#include "screens/battle/battle_view.h"
#include "screens/sea/image_vars.h"
#include "shell/image_vars.h"

namespace {

// The screen and the right-hand information stay drawn but deaf to the pointer.
void BlockRoots(bool blocked) { SetOriginalRootsInputBlocked({g_currentUiRoot, g_rightHandInfoRoot}, blocked); }

}  // namespace

void EnterOriginalBattleModalState() {
  if (g_activeSimState != kSimBattle) return;
  g_activeSimState = kSimStopped;
  BlockRoots(true);
}

void LeaveOriginalBattleModalState() {
  if (g_activeSimState != kSimStopped) return;
  g_activeSimState = kSimBattle;
  BlockRoots(false);
}
