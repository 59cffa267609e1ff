#include "screens/aftermath/aftermath_view.h"

#include "frontend/startup_menu.h"
#include "gfx/image_vars.h"
#include "gfx/presentation_flags.h"
#include "shell/image_vars.h"
#include "shell/palette_transition.h"

namespace {

constexpr uint32_t kStaticViewFrameRate = 60;

}  // namespace

void EnterOriginalStaticView(uint32_t viewId, OriginalViewCallback* update, OriginalViewCallback* teardown) {
  __atomic_or_fetch(&g_presentationFlags, kPresentationNoAdviserMovies | kPresentationNoSave, __ATOMIC_ACQ_REL);
  g_targetFrameRate = kStaticViewFrameRate;
  g_updateViewCallback = update;
  g_teardownViewCallback = teardown;
  g_restoreViewCallback = ReturnTrueViewRestoreStub;
  g_activeViewId = viewId;
  g_activeSimState = kSimStopped;
  OriginalPrepareViewPresentation();
}
