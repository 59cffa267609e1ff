// What the program's wiring registers of every screen and the rooms below
// them (screens/battle/battle_registered.h): every view with its own
// initializer.
#pragma once

#include "frontend/credits.h"
#include "frontend/startup_menu.h"
#include "screens/aftermath/endgame_view.h"
#include "screens/aftermath/trial_view.h"
#include "screens/aftermath/victory_view.h"
#include "screens/sea/leaving_confirm.h"
#include "screens/battle/battle_registered.h"

inline void RegisterScreensForTest() {
  RegisterBattleForTest();
  RegisterOriginalView(kViewCredits, InitializeCreditsView);
  RegisterOriginalView(kViewVictory, InitializeOriginalVictoryView);
  SetOriginalLeavingConfirmationPanelLock({SuspendOriginalVictoryPanels, ResumeOriginalVictoryPanels});
  RegisterOriginalView(kViewTrial, InitializeOriginalTrialView);
  RegisterOriginalView(kViewStartupMenu, UpdateEndGameTransition);
  RegisterOriginalView(kViewEndgame, InitializeOriginalEndgameView);
}

inline void ForgetScreensForTest() { ForgetBattleForTest(); }
