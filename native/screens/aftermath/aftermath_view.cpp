#include "screens/aftermath/aftermath_view.h"

#include "frontend/startup_menu.h"
#include "gfx/display_context.h"
#include "gfx/font_table.h"
#include "gfx/image_vars.h"
#include "gfx/presentation_flags.h"
#include "gfx/sprite_bundle.h"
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

void LoadOriginalScreenFonts(const char* spritesPath, const char* tablePath) {
  DirectDrawContext* context = g_uiRenderContext;
  if (context == nullptr) return;
  if (context->fontTable != nullptr) ReleaseFontTable(context->fontTable);
  context->fontTable = nullptr;
  ReleaseSpriteBundleHandle(&context->fontSprites);
  context->fontSprites = LoadSpriteBundle(spritesPath, 1);
  context->fontTable = LoadFontTable(tablePath, context->fontSprites, OriginalPaletteEntries(g_targetPalette), 1);
}
