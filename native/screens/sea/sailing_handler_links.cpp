#include "screens/sea/sailing_handler_links.h"

#include "gfx/image_vars.h"
#include "gfx/presentation_flags.h"
#include "shell/image_vars.h"

// The sailing view's own pause, as its lifecycle will do it.
void SuspendOriginalSailingUpdatesForModal() {
  if (g_activeSimState != kSimSailing) return;
  g_activeSimState = 0;
  if (g_currentUiRoot != nullptr) g_currentUiRoot->flags |= kRootInputBlocked;
}

// The sailing view's own resume, as its lifecycle will do it.
void ResumeOriginalSailingUpdatesAfterModal() {
  if (g_activeSimState != 0) return;
  g_activeSimState = kSimSailing;
  if (g_currentUiRoot != nullptr) g_currentUiRoot->flags &= ~kRootInputBlocked;
}
