#include "screens/battle/battle_view_least.h"

#include "gfx/image_vars.h"
#include "gfx/presentation_flags.h"
#include "runtime/log.h"
#include "screens/sea/caribbean_map_state.h"
#include "screens/sea/caribbean_map_view.h"
#include "screens/sea/image_vars.h"
#include "shell/image_vars.h"
#include "shell/palette_transition.h"
#include "shell/view.h"

void InitializeBattleScreenView(void*) {
  g_worldMapFlags &= ~kWorldMapLandingPending;
  ReferenceLog("battle: the battle screen is not built yet; back to the map");
  g_updateViewCallback = UpdateOriginalLeastBattleView;
  g_teardownViewCallback = TeardownOriginalLeastBattleView;
  g_restoreViewCallback = RestoreOriginalLeastBattleView;
  g_activeViewId = kViewBattle;
  g_activeSimState = kSimStopped;
  g_targetFrameRate = kBattleFrameRate;
  __atomic_and_fetch(&g_presentationFlags, ~kPresentationSimulationView, __ATOMIC_ACQ_REL);
  OriginalPrepareViewPresentation();
}

// The request waits for the initializer's switch to end: a view made
// pending inside an initializer would be dropped with it.
void UpdateOriginalLeastBattleView(void*) {
  if (g_pendingViewCallback == nullptr) RequestOriginalView(InitializeCaribbeanMapView);
}

void TeardownOriginalLeastBattleView(void*) {}

int RestoreOriginalLeastBattleView(void*) { return 1; }
