#include "screens/sea/sailing_handler_links.h"

#include <algorithm>

#include "gfx/image_vars.h"
#include "gfx/presentation_flags.h"
#include "shell/image_vars.h"

namespace {


uint8_t AddSaturated(uint8_t value, int32_t delta) {
  return static_cast<uint8_t>(std::clamp<int32_t>(value + delta, 0, 255));
}

}  // namespace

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

// The stance bytes as the assessment will change them.
void AdjustOriginalShipStateBytePair(OriginalShip* ship, int32_t first, int32_t second) {
  if (ship == nullptr) return;
  ship->encounterStats[7] = AddSaturated(ship->encounterStats[7], first);
  ship->encounterStats[8] = AddSaturated(ship->encounterStats[8], second);
}
