#include "frontend/startup_menu.h"

#include "audio/audio_streams.h"
#include "frontend/hall_of_fame.h"
#include "frontend/image_vars.h"
#include "frontend/loading_screen.h"
#include "frontend/new_game_panel.h"
#include "frontend/startup_panels.h"
#include "gfx/control_destroy.h"
#include "gfx/display_context.h"
#include "gfx/font_table.h"
#include "gfx/image_vars.h"
#include "gfx/layout.h"
#include "gfx/presentation_flags.h"
#include "gfx/sprite_bundle.h"
#include "gfx/tooltip.h"
#include "gfx/ui_root_window.h"
#include "runtime/arena.h"
#include "shell/image_vars.h"
#include "shell/palette_transition.h"
#include "world/town_damage.h"

namespace {

struct StartupWindow {
  const char* name;
  OriginalControlHandler handler;
  OriginalUiRoot** slot;
};

// Built in this order from the layout.
const StartupWindow kStartupWindows[] = {
    {"Backdrop", HandleStartupBackdropEvent, &g_currentUiRoot},
    {"MainMenu", HandleStartupMainMenuEvent, &g_mainMenuUiRoot},
    {"NewGame", HandleStartupNewGameEvent, &g_newGameUiRoot},
    {"LoadGame", HandleStartupLoadGameEvent, &g_loadGameUiRoot},
    {"Options", HandleStartupOptionsEvent, &g_optionsUiRoot},
    {"StdMessage", HandleStartupQuitPromptEvent, &g_stdMessageUiRoot},
    {"HallOfFame", HandleStartupHallOfFameEvent, &g_hallOfFameUiRoot},
    {"Credits", HandleStartupCreditsEvent, &g_creditsUiRoot},
};

// Without the layout no window exists and the view stays empty; Escape
// and closing the window still quit.
void BuildStartupWindows() {
  g_startupSpriteBundle = LoadSpriteBundle(kStartupSpritesPath, 1);
  uint32_t size = 0;
  uint8_t* layout = LoadOriginalLayoutFile(kStartupLayoutPath, &size);
  if (layout == nullptr) return;
  for (const StartupWindow& window : kStartupWindows)
    *window.slot = CreateOriginalControlTree(layout, window.name, window.handler, g_startupSpriteBundle, window.slot);
  OriginalFree(layout);
  if (g_mainMenuUiRoot == nullptr)
    LogMissingOriginalLayoutWindow(kStartupLayoutPath, "MainMenu", "the menu is empty; Escape quits");
}

void SetStartupViewCallbacks() {
  g_viewportNode = nullptr;
  g_updateViewCallback = NoOpCallback;
  g_restoreViewCallback = ReturnTrueViewRestoreStub;
  g_teardownViewCallback = TeardownStartupMenuView;
  g_activeViewId = kViewStartupMenu;
  g_activeSimState = kSimStopped;
}

void OpenStartupWindows() {
  ActivateOriginalControlRoot(g_currentUiRoot, kPlaceLayout);
  OriginalUiRoot* panel = g_endgameOutcomeState == kCareerStateFirstStart ? g_mainMenuUiRoot : g_hallOfFameUiRoot;
  g_activePanelRoot = ActivateOriginalControlRoot(panel, kPlaceLayout);
}

void ReleaseDisplayFonts(DirectDrawContext* context) {
  ReleaseFontTable(context->fontTable);
  context->fontTable = nullptr;
  ReleaseSpriteBundleHandle(&context->fontSprites);
}

void LoadStartupFonts() {
  DirectDrawContext* context = g_uiRenderContext;
  if (context == nullptr) return;
  ReleaseDisplayFonts(context);
  context->fontSprites = LoadSpriteBundle(kStartupFontSpritesPath, 1);
  context->fontTable =
      LoadFontTable(kStartupFontTablePath, context->fontSprites, OriginalPaletteEntries(g_targetPalette), 1);
}

}  // namespace

const char kStartupVersionText[] = "V1 P7";

uint32_t g_endgameOutcomeState = kCareerStateFirstStart;

void UpdateEndGameTransition(void*) {
  CloseOriginalControlRoot(g_tooltipWindowRoot);
  g_tooltipTextBuffer[0] = 0;
  ResetOriginalMovieRequests(0);
  g_targetFrameRate = kStartupMenuFrameRate;
  __atomic_or_fetch(&g_presentationFlags, kPresentationNoSave, __ATOMIC_ACQ_REL);
  ReadOriginalHallOfFame();
  __atomic_and_fetch(&g_presentationFlags, ~kPresentationSwitching, __ATOMIC_ACQ_REL);
  ScoreOriginalCareerEnd();
  BuildStartupWindows();
  SetStartupViewCallbacks();
  OpenStartupWindows();
  DeleteOriginalEndGameTempFiles();
  g_tooltipFontStyle = 1;
  LoadStartupFonts();
  OriginalPrepareViewPresentation();
  RequestOriginalPrimaryAudioStream(kStartupMusicPath, 1);
}

void TeardownStartupMenuView(void*) {
  DrawOriginalLoadingScreen();
  RequestOriginalPrimaryAudioStream("", 0);
  ReleaseSpriteBundleHandle(&g_startupSpriteBundle);
  DestroyAllOriginalControlRoots();
  g_activePanelRoot = nullptr;
  g_endgameOutcomeState = kCareerStateRunning;
  ReleaseOriginalStartupDescription();
  if (g_uiRenderContext != nullptr) ReleaseDisplayFonts(g_uiRenderContext);
}
