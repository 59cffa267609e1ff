#include "shell/startup_menu.h"

#include "gfx/image_vars.h"
#include "gfx/presentation_flags.h"
#include "shell/image_vars.h"
#include "shell/palette_transition.h"

namespace {

constexpr uint32_t kMenuFrameRate = 60;

}  // namespace

void UpdateEndGameTransition(void*) {
  g_updateViewCallback = NoOpCallback;
  // The menu's teardown draws the loading screen; both come with the menu.
  g_teardownViewCallback = nullptr;
  g_restoreViewCallback = ReturnTrueViewRestoreStub;
  g_activeViewId = kViewStartupMenu;
  g_activeSimState = kSimStopped;
  g_targetFrameRate = kMenuFrameRate;
  __atomic_or_fetch(&g_presentationFlags, kPresentationNoSave, __ATOMIC_ACQ_REL);
  __atomic_and_fetch(&g_presentationFlags, ~kPresentationSwitching, __ATOMIC_ACQ_REL);
  OriginalPrepareViewPresentation();
}

int ReturnTrueViewRestoreStub(void*) { return 1; }
