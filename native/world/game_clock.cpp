#include "world/game_clock.h"

#include "gfx/presentation_flags.h"
#include "shell/image_vars.h"

void AdvanceOriginalGameSimulationTick() {
  if (g_activeSimState < kSimWorld || g_activeSimState > kSimBattle) return;
  // The calendar and the world's steps are not built yet, and no view of
  // this edition enters a simulation state, so a step adds nothing.
}
