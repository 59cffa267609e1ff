#include "screens/sea/caribbean_map_view.h"

#include "gfx/control.h"
#include "gfx/control_destroy.h"
#include "gfx/font_table.h"
#include "gfx/image_vars.h"
#include "gfx/layout.h"
#include "gfx/presentation_flags.h"
#include "gfx/ui_root_window.h"
#include "gfx/whole_file.h"
#include "runtime/arena.h"
#include "screens/sea/image_vars.h"
#include "shell/image_vars.h"
#include "shell/loading_screen.h"
#include "shell/main_loop.h"
#include "shell/palette_transition.h"
#include "shell/software_cursor.h"
#include "world/image_vars.h"

namespace {

// The previous screen's fonts make way for the map's.
void LoadMapFonts(DirectDrawContext* context) {
  if (context->fontTable != nullptr) ReleaseFontTable(context->fontTable);
  context->fontTable = nullptr;
  ReleaseSpriteBundleHandle(&context->fontSprites);
  context->fontSprites = LoadSpriteBundle(kMapFontsPath, 1);
  context->fontTable =
      LoadFontTable(kMapFontTablePath, context->fontSprites, OriginalPaletteEntries(g_gamePaletteEntries), 0);
}

void ReleaseMapFonts(DirectDrawContext* context) {
  if (context->fontTable != nullptr) ReleaseFontTable(context->fontTable);
  context->fontTable = nullptr;
  ReleaseSpriteBundleHandle(&context->fontSprites);
}

// The backdrop is passive until the map's own handler comes with the map.
void OpenBackdrop() {
  uint32_t size = 0;
  uint8_t* layout = LoadWholeFile(kMapLayoutPath, &size);
  if (layout == nullptr) return;
  auto handler = reinterpret_cast<OriginalControlHandler>(NoOpCallback);
  OriginalUiRoot* root = CreateOriginalControlTreeSized(layout, size, kMapBackdropWindow, handler,
                                                        g_caribbeanMapSprites, &g_currentUiRoot);
  OriginalFree(layout);
  g_currentUiRoot = root;
  if (root != nullptr) ActivateOriginalControlRoot(root, kPlaceLayout);
}

}  // namespace

void InitializeCaribbeanMapView(void*) {
  if (DirectDrawContext* context = g_uiRenderContext) LoadMapFonts(context);
  g_caribbeanMapSprites = LoadSpriteBundle(kMapSpritesPath, 1);
  OpenBackdrop();
  g_updateViewCallback = UpdateOriginalCaribbeanMapView;
  g_teardownViewCallback = TeardownOriginalCaribbeanMapView;
  g_restoreViewCallback = RestoreOriginalCaribbeanMapView;
  g_activeViewId = kViewCaribbeanMap;
  g_activeSimState = kSimStopped;
  g_targetFrameRate = kMapFrameRate;
  __atomic_and_fetch(&g_presentationFlags, ~kPresentationNoSave, __ATOMIC_ACQ_REL);
  __atomic_or_fetch(&g_presentationFlags, kPresentationSimulationView, __ATOMIC_ACQ_REL);
  SelectOriginalCursor(kCursorNormal);
  OriginalPrepareViewPresentation();
}

void UpdateOriginalCaribbeanMapView(void*) {
  char date[64];
  FormatOriginalCalendarDate(date, &g_currentDate);
  SetOriginalControlTextById(g_currentUiRoot, kMapDateControl, date, 0);
}

void TeardownOriginalCaribbeanMapView(void*) {
  DrawOriginalLoadingScreen();
  DestroyAllOriginalControlRoots();
  g_currentUiRoot = nullptr;
  if (DirectDrawContext* context = g_uiRenderContext) ReleaseMapFonts(context);
  ReleaseSpriteBundleHandle(&g_caribbeanMapSprites);
}

int RestoreOriginalCaribbeanMapView(void*) { return 1; }
