#include "screens/port/front_port_view.h"

#include "frontend/loading_screen.h"
#include "gfx/image_vars.h"
#include "gfx/presentation_flags.h"
#include "screens/port/image_vars.h"
#include "screens/port/port_view_links.h"
#include "shell/image_vars.h"
#include "shell/palette_transition.h"
#include "world/fleet_walk.h"
#include "world/image_vars.h"

namespace {

void ClearSupplyCounters(OriginalShip* ship) {
  ship->foodCounter = ship->waterCounter = ship->provisionCounter = ship->rumCounter = ship->starvationCounter = 0;
}

}  // namespace

void InitializeFrontPortView(void*) {
  g_updateViewCallback = UpdateFrontPortView;
  g_teardownViewCallback = TeardownFrontPortView;
  g_restoreViewCallback = RestoreFrontPortView;
  g_activeViewId = kViewFrontPort;
  g_activeSimState = kSimStopped;
  g_targetFrameRate = kFrontPortFrameRate;
  __atomic_and_fetch(&g_presentationFlags, ~(kPresentationNoSave | kPresentationSimulationView), __ATOMIC_ACQ_REL);
  // A fresh visit's set-up (sidebar, news, panels) comes with the port
  // screen and is skipped while a saved game is being restored.
  OriginalPrepareViewPresentation();
}

void UpdateFrontPortView(void*) { RunOriginalLeastPortVisit(); }

void TeardownFrontPortView(void*) {
  DrawOriginalLoadingScreen();
  g_activeViewId = 0;
  __atomic_and_fetch(&g_presentationFlags, ~kPresentationLandingSitePort, __ATOMIC_ACQ_REL);
  og_pack_g_fleetSupplyCrisisFlags = 0;
  ForEachPlayerFleetShip(ClearSupplyCounters);
  g_townTrialPending = 0;
}

int RestoreFrontPortView(void*) { return 1; }
