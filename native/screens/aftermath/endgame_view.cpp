#include "screens/aftermath/endgame_view.h"

#include "entity/entity.h"
#include "frontend/loading_screen.h"
#include "frontend/startup_menu.h"
#include "gfx/control_destroy.h"
#include "gfx/display_context.h"
#include "gfx/font_table.h"
#include "gfx/image_vars.h"
#include "gfx/layout.h"
#include "gfx/presentation_flags.h"
#include "gfx/sprite_bundle.h"
#include "gfx/ui_root_window.h"
#include "runtime/arena.h"
#include "runtime/file_fault.h"
#include "screens/aftermath/aftermath_view.h"
#include "screens/aftermath/image_vars.h"
#include "screens/aftermath/retirement.h"
#include "shell/image_vars.h"
#include "shell/movie_queue.h"
#include "shell/palette_transition.h"
#include "shell/screen_fonts.h"
#include "world/image_vars.h"
#include "world/world_economy.h"

namespace {

constexpr uint32_t kClass13Mask = 1u << 13;

struct EndgameWindow {
  const char* name;
  OriginalControlHandler handler;
  OriginalUiRoot** slot;
  void (*goOn)();  // what its control 2 leads to
};

// Built in this order from the layout. Without the options window the
// career resumes: the player survived, and retiring cannot be undone.
const EndgameWindow kEndgameWindows[] = {
    {"DeadBackground", HandleOriginalFleetDestroyedText0042a400, &g_deadFleetTextRoot, EndOriginalCareer},
    {"CapturedBackground", HandleOriginalCapturedText0042a510, &g_capturedTextRoot, SendOriginalCaptainToTrial},
    {"NoCrewBackground", HandleOriginalEndgameNoCrew, &g_lastShipRoot, RollOriginalRescue},
    {"NoShipsBackground", HandleOriginalEndgameNoShips, &g_noShipsEndingRoot, RescueOriginalCaptainByDistance},
    {"NoRescueBackground", HandleOriginalEndgameNoRescue, &g_endgameNoRescueRoot, EndOriginalCareer},
    {"RescueBackground", HandleOriginalEndgameRescue, &g_endgameRescueRoot, OpenOriginalRetirementOptions},
    {"VotedOutBackground", HandleOriginalEndgameVotedOut, &g_endgameVotedOutRoot, EndOriginalCareer},
    {"RetireLvl1Background", HandleOriginalRetirementLevel1, &g_retireLvl1Root, EndOriginalCareer},
    {"RetireLvl2Background", HandleOriginalRetirementLevel2, &g_retireLvl2Root, EndOriginalCareer},
    {"RetireLvl3Background", HandleOriginalRetirementLevel3, &g_retireLvl3Root, EndOriginalCareer},
    {"RetireLvl4Background", HandleOriginalRetirementLevel4, &g_retireLvl4Root, EndOriginalCareer},
    {"RetireOptionWindow", HandleOriginalRetirementOptions, &g_retireOptionsRoot, ResumeOriginalCareer},
};

// 1 when the layout loaded and the windows were built.
int BuildEndgameWindows() {
  for (const EndgameWindow& window : kEndgameWindows) *window.slot = nullptr;
  uint32_t size = 0;
  uint8_t* layout = LoadOriginalLayoutFile(kEndgameLayoutPath, &size);
  if (layout == nullptr) return 0;
  for (const EndgameWindow& window : kEndgameWindows)
    *window.slot = CreateOriginalControlTreeSized(layout, size, window.name, window.handler, g_endgameSprites,
                                                  window.slot);
  OriginalFree(layout);
  return 1;
}

const char* WindowName(OriginalUiRoot** slot) {
  for (const EndgameWindow& window : kEndgameWindows)
    if (window.slot == slot) return window.name;
  return "";
}

// A window the player can leave: a message or level window by its button,
// the options window by either of its two.
bool HasWayOn(OriginalUiRoot** slot) {
  if (*slot == nullptr) return false;
  if (slot == &g_retireOptionsRoot)
    return FindOriginalRootControl(*slot, kRetireResumeControl) != nullptr ||
           FindOriginalRootControl(*slot, kRetireRetireControl) != nullptr;
  return FindOriginalRootControl(*slot, kEndgameButtonControl) != nullptr;
}

void LogWindowWithoutWayOn(OriginalUiRoot** slot) {
  if (*slot == nullptr)
    LogMissingOriginalLayoutWindow(kEndgameLayoutPath, WindowName(slot), "going on as its button would");
  else
    LogFileFault("layout", kEndgameLayoutPath, "refused: its window \"%s\" has no button; going on as it would",
                 WindowName(slot));
}

// The window of an outcome code (code 5: the level window by fame); null
// for 6 and 7, which have none.
OriginalUiRoot** OutcomeWindow(uint8_t code) {
  switch (code) {
    case kEndgameFleetLost: return &g_deadFleetTextRoot;
    case kEndgameCaptured: return &g_capturedTextRoot;
    case kEndgameNoCrew: return &g_lastShipRoot;
    case kEndgameNoShips: return &g_noShipsEndingRoot;
    case kEndgameVotedOut: return &g_endgameVotedOutRoot;
    case kEndgameRetire: return OriginalRetirementLevelSlot();
    case 6:
    case 7: return nullptr;
    default: return &g_retireOptionsRoot;
  }
}

// Mended: without the layout or the outcome's window (or its button), or
// for the codes 6 and 7 that have none, the player was stuck in the view.
// It goes on from its first update (a request made while the initializer
// runs is cleared by the switch) as the outcome's button would, or ends a
// 6 or 7 as a career over.
void GoOnWithoutWindow(void*) {
  g_updateViewCallback = NoOpCallback;
  if (g_pendingViewCallback != nullptr) return;
  OriginalUiRoot** slot = OutcomeWindow(g_endgameOutcomeCode);
  if (slot == nullptr)
    EndOriginalCareer();
  else
    OpenOriginalEndgameWindow(slot);
}


}  // namespace

// A window built without its button goes on as a missing one does.
void OpenOriginalEndgameWindow(OriginalUiRoot** slot) {
  if (HasWayOn(slot)) {
    ActivateOriginalControlRoot(*slot, kPlaceLayout);
    return;
  }
  if (*slot != nullptr) LogWindowWithoutWayOn(slot);
  for (const EndgameWindow& window : kEndgameWindows)
    if (window.slot == slot) window.goOn();
}

void InitializeOriginalEndgameView(void*) {
  CloseOriginalControlRoot(g_tooltipWindowRoot);
  g_tooltipTextBuffer[0] = 0;
  ResetOriginalMovieRequests(1);
  __atomic_or_fetch(&g_presentationFlags, kPresentationNoAdviserMovies, __ATOMIC_ACQ_REL);
  ResetOriginalMovieRequests(0);
  g_targetFrameRate = kEndgameFrameRate;
  __atomic_or_fetch(&g_presentationFlags, kPresentationNoSave, __ATOMIC_ACQ_REL);
  g_endgameSprites = LoadSpriteBundle(kEndgameSpritesPath, 1);
  int built = BuildEndgameWindows();
  g_updateViewCallback = NoOpCallback;
  g_restoreViewCallback = ReturnTrueViewRestoreStub;
  g_teardownViewCallback = TeardownOriginalEndgameView;
  g_activeViewId = kViewEndgame;
  g_activeSimState = kSimStopped;
  OriginalUiRoot** slot = OutcomeWindow(g_endgameOutcomeCode);
  if (slot != nullptr && HasWayOn(slot)) {
    ActivateOriginalControlRoot(*slot, kPlaceLayout);
  } else {
    // A missing file was named when it was read.
    if (built && slot != nullptr) LogWindowWithoutWayOn(slot);
    g_updateViewCallback = GoOnWithoutWindow;
  }
  OriginalPrepareViewPresentation();
  LoadOriginalScreenFonts(kEndgameFontSpritesPath, kEndgameFontTablePath);
}

void TeardownOriginalEndgameView(void*) {
  DrawOriginalLoadingScreen();
  ReleaseOriginalEntitiesByClassMask(kClass13Mask);
  ReleaseSpriteBundleHandle(&g_endgameSprites);
  DestroyAllOriginalControlRoots();
  if (g_pendingViewCallback != UpdateEndGameTransition) UpdateOriginalLoyaltyScore();
  __atomic_and_fetch(&g_presentationFlags, ~kPresentationNoAdviserMovies, __ATOMIC_ACQ_REL);
}
