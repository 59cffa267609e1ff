#include "screens/aftermath/trial_view.h"

#include "frontend/loading_screen.h"
#include "gfx/control_destroy.h"
#include "gfx/image_vars.h"
#include "gfx/presentation_flags.h"
#include "screens/aftermath/aftermath_view.h"
#include "world/world_economy.h"

void InitializeOriginalTrialView(void*) {
  EnterOriginalStaticView(kViewTrial, UpdateOriginalTrialView, TeardownOriginalTrialView);
}

// The trial's panels, and the days that pass while it shows, come with the
// trial screen.
void UpdateOriginalTrialView(void*) {}

void TeardownOriginalTrialView(void*) {
  DrawOriginalLoadingScreen();
  DestroyAllOriginalControlRoots();
  UpdateOriginalLoyaltyScore();
  __atomic_and_fetch(&g_presentationFlags, ~kPresentationNoAdviserMovies, __ATOMIC_ACQ_REL);
}
