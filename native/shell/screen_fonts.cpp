#include "shell/screen_fonts.h"

#include "gfx/display_context.h"
#include "gfx/font_table.h"
#include "gfx/image_vars.h"
#include "gfx/sprite_bundle.h"
#include "shell/image_vars.h"
#include "shell/palette_transition.h"

void LoadOriginalScreenFonts(const char* spritesPath, const char* tablePath) {
  DirectDrawContext* context = g_uiRenderContext;
  if (context == nullptr) return;
  if (context->fontTable != nullptr) ReleaseFontTable(context->fontTable);
  context->fontTable = nullptr;
  ReleaseSpriteBundleHandle(&context->fontSprites);
  context->fontSprites = LoadSpriteBundle(spritesPath, 1);
  context->fontTable = LoadFontTable(tablePath, context->fontSprites, OriginalPaletteEntries(g_targetPalette), 1);
}
