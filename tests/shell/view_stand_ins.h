// Stand-ins for the screens' views: each view id registered with an
// initializer of its own that does nothing, so that a test of a room below
// the screens can tell which view the room asked for (OriginalViewIsPending).
#pragma once

#include <cstdint>
#include <initializer_list>

#include "gfx/presentation_flags.h"
#include "shell/view.h"

template <uint32_t kView>
void StandInView(void*) {}

inline void RegisterStandInViews() {
  RegisterOriginalView(kViewCaribbeanMap, StandInView<kViewCaribbeanMap>);
  RegisterOriginalView(kViewSailing, StandInView<kViewSailing>);
  RegisterOriginalView(kViewBattle, StandInView<kViewBattle>);
  RegisterOriginalView(kViewFrontPort, StandInView<kViewFrontPort>);
  RegisterOriginalView(kViewCredits, StandInView<kViewCredits>);
  RegisterOriginalView(kViewVictory, StandInView<kViewVictory>);
  RegisterOriginalView(kViewTrial, StandInView<kViewTrial>);
  RegisterOriginalView(kViewStartupMenu, StandInView<kViewStartupMenu>);
  RegisterOriginalView(kViewEndgame, StandInView<kViewEndgame>);
  RegisterOriginalView(kViewVoyage, StandInView<kViewVoyage>);
}

inline void ForgetViews() {
  for (uint32_t view : {kViewCaribbeanMap, kViewSailing, kViewBattle, kViewFrontPort, kViewCredits, kViewVictory,
                        kViewTrial, kViewStartupMenu, kViewEndgame, kViewVoyage})
    RegisterOriginalView(view, nullptr);
}
