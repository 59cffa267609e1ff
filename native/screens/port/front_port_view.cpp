#include "screens/port/front_port_view.h"

#include "frontend/loading_screen.h"
#include "gfx/control_destroy.h"
#include "gfx/image_vars.h"
#include "gfx/layout.h"
#include "gfx/presentation_flags.h"
#include "gfx/sprite_bundle.h"
#include "gfx/ui_root_window.h"
#include "runtime/arena.h"
#include "screens/port/image_vars.h"
#include "screens/port/port_view_links.h"
#include "screens/sea/image_vars.h"
#include "screens/sea/leaving_confirm.h"
#include "shell/image_vars.h"
#include "shell/palette_transition.h"
#include "shell/screen_fonts.h"
#include "shell/view.h"
#include "world/fleet_walk.h"
#include "world/image_vars.h"

namespace {

struct PortWindow {
  const char* name;
  OriginalControlHandler handler;
  OriginalUiRoot** slot;
};

// Built in this order from the layout.
const PortWindow kPortWindows[] = {
    {kFrontPortSidebarWindow, HandleOriginalFrontPortSidebar, &g_currentUiRoot},
    {"LeavingConfirm", HandleOriginalLeavingConfirm0041c990, &g_leavingConfirmRoot},
    {"Governor2", HandleOriginalFrontPortGovernor, &g_frontPortGovernorRoot},
    {"MessageBox", HandleOriginalGovernorMessageBox00462410, &g_governorMessageBoxRoot},
    {"TalkWindow2", HandleOriginalGovernorMannerChoice, &g_governorMannerRoot},
    {"TalkWindow2", HandleOriginalGovernorTopicChoice, &g_governorTopicRoot},
    {"TalkWindow2", HandleOriginalGovernorTalkWindow2, &g_governorTalkRoot},
    {"GunsWindow2", HandleOriginalGovernorGunsBribe, &g_governorGunsBribeRoot},
    {"GunsWindow2", HandleOriginalGovernorCargoOffer, &g_governorCargoOfferRoot},
    {"GunsWindow2", HandleOriginalGovernorGunsOffer, &g_governorGunsOfferRoot},
    {"ShipWindow2", HandleOriginalGovernorShipOffer, &g_governorShipOfferRoot},
    {"ShareWindow2", HandleOriginalGovernorShareOffer, &g_governorShareOfferRoot},
    {"ScrollWindow2", HandleOriginalGovernorScrollDocument, &g_governorScrollRoot},
};

void ClearSupplyCounters(OriginalShip* ship) {
  ship->foodCounter = ship->waterCounter = ship->provisionCounter = ship->rumCounter = ship->starvationCounter = 0;
}

void BuildPortWindows() {
  uint32_t size = 0;
  uint8_t* layout = LoadOriginalLayoutFile(kFrontPortLayoutPath, &size);
  CreateOriginalFrontPortWindows(layout, size);
  if (layout != nullptr) OriginalFree(layout);
}

}  // namespace

// The roots are cleared first, so a missing layout or window leaves none
// of the last screen's roots behind to be opened here.
void CreateOriginalFrontPortWindows(const uint8_t* layout, uint32_t size) {
  for (const PortWindow& window : kPortWindows) *window.slot = nullptr;
  if (layout == nullptr) return;
  for (const PortWindow& window : kPortWindows)
    *window.slot = CreateOriginalControlTreeSized(layout, size, window.name, window.handler, g_frontPortSprites,
                                                  window.slot);
}

void InitializeFrontPortView(void*) {
  g_updateViewCallback = UpdateFrontPortView;
  g_teardownViewCallback = TeardownFrontPortView;
  g_restoreViewCallback = RestoreFrontPortView;
  g_activeViewId = kViewFrontPort;
  g_activeSimState = kSimStopped;
  g_targetFrameRate = kFrontPortFrameRate;
  __atomic_and_fetch(&g_presentationFlags, ~(kPresentationNoSave | kPresentationSimulationView), __ATOMIC_ACQ_REL);
  g_frontPortSprites = LoadSpriteBundle(kFrontPortSpritesPath, 1);
  BuildPortWindows();
  if (g_currentUiRoot != nullptr) {
    ActivateOriginalControlRoot(g_currentUiRoot, kPlaceLayout);
    LoadOriginalScreenFonts(kFrontPortFontSpritesPath, kFrontPortFontTablePath);
  }
  OriginalPrepareViewPresentation();
}

// Without the sidebar the port has no way out: its least visit sends the
// player back to the map.
// A prize-court arrest is taken once: a player reprieved into this port
// is not arrested again for the same treason.
void UpdateFrontPortView(void*) {
  if (g_frontPortPrizeCourtPending != 0) {
    g_trialArrivalReason = kTrialPrizeCourt;
    if (SetOriginalPendingView(kViewTrial)) g_frontPortPrizeCourtPending = 0;
  }
  if (g_currentUiRoot == nullptr) RunOriginalLeastPortVisit();
}

void TeardownFrontPortView(void*) {
  DrawOriginalLoadingScreen();
  g_activeViewId = 0;
  __atomic_and_fetch(&g_presentationFlags, ~kPresentationLandingSitePort, __ATOMIC_ACQ_REL);
  og_pack_g_fleetSupplyCrisisFlags = 0;
  ForEachPlayerFleetShip(ClearSupplyCounters);
  g_townTrialPending = 0;
  DestroyAllOriginalControlRoots();
  ReleaseSpriteBundleHandle(&g_frontPortSprites);
}

int RestoreFrontPortView(void*) {
  if (g_frontPortSprites != nullptr) RestoreOriginalSpriteBundleSurfaces(g_frontPortSprites);
  return 1;
}
