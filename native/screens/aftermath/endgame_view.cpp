#include "screens/aftermath/endgame_view.h"

#include "entity/entity.h"
#include "gfx/control_destroy.h"
#include "gfx/image_vars.h"
#include "gfx/presentation_flags.h"
#include "screens/aftermath/aftermath_view.h"
#include "shell/loading_screen.h"
#include "world/world_economy.h"
#include "shell/image_vars.h"

namespace {

constexpr uint32_t kClass13Mask = 1u << 13;

// Career over, the one way on without the outcome windows: the start-up
// menu, which scores the career by the outcome code. Requested from the
// view's first update, since the switch clears a request made while the
// initializer runs.
void GoOnAsCareerOver(void*) {
  if (g_pendingViewCallback != nullptr) return;
  __atomic_and_fetch(&g_presentationFlags, ~kPresentationCampaignActive, __ATOMIC_ACQ_REL);
  RequestOriginalView(UpdateEndGameTransition);
}

}  // namespace

void InitializeOriginalEndgameView(void*) {
  EnterOriginalStaticView(kViewEndgame, GoOnAsCareerOver, TeardownOriginalEndgameView);
}

void TeardownOriginalEndgameView(void*) {
  DrawOriginalLoadingScreen();
  ReleaseOriginalEntitiesByClassMask(kClass13Mask);
  DestroyAllOriginalControlRoots();
  if (g_pendingViewCallback != UpdateEndGameTransition) UpdateOriginalLoyaltyScore();
  __atomic_and_fetch(&g_presentationFlags, ~kPresentationNoAdviserMovies, __ATOMIC_ACQ_REL);
}
