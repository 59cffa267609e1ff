#include "screens/aftermath/trial_view.h"

#include "gfx/control_destroy.h"
#include "gfx/image_vars.h"
#include "gfx/presentation_flags.h"
#include "screens/aftermath/aftermath_links.h"
#include "shell/image_vars.h"

namespace {

constexpr uint32_t kTrialFrameRate = 60;

}  // namespace

void InitializeOriginalTrialView(void*) {
  __atomic_or_fetch(&g_presentationFlags, kPresentationNoAdviserMovies | kPresentationNoSave, __ATOMIC_ACQ_REL);
  g_targetFrameRate = kTrialFrameRate;
  g_updateViewCallback = UpdateOriginalTrialView;
  g_teardownViewCallback = TeardownOriginalTrialView;
  g_restoreViewCallback = ReturnTrueViewRestoreStub;
  g_activeViewId = kViewTrial;
  g_activeSimState = kSimStopped;
  OriginalPrepareViewPresentation();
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
