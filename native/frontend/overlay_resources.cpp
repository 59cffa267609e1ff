#include "frontend/overlay_resources.h"

#include <cstring>

#include "frontend/log_book.h"
#include "gfx/font_table.h"
#include "gfx/sprite_bundle.h"
#include "runtime/arena.h"
#include "save/image_vars.h"
#include "shell/image_vars.h"

void InitializeOriginalOverlayResources() {
  for (SaveSlotRow& row : g_saveSlotRows) {
    if (row.name != nullptr) OriginalFree(row.name);
    row.name = OriginalMalloc(kSaveSlotNameBytes);
    if (row.name != nullptr) memset(row.name, 0, kSaveSlotNameBytes);
  }
  ReleaseSpriteBundleHandle(&g_overlaySpriteBundle);
  g_overlaySpriteBundle = LoadSpriteBundle(kOverlaySpritesPath, 1);
}

void ReleaseOriginalOverlayResources() {
  DestroyOriginalOverlayPanels();
  for (SaveSlotRow& row : g_saveSlotRows) {
    if (row.name != nullptr) OriginalFree(row.name);
    row.name = nullptr;
  }
  ReleaseSpriteBundleHandle(&g_overlaySpriteBundle);
  ReleaseFontTable(g_savedFontTable);
  g_savedFontTable = nullptr;
  ReleaseSpriteBundleHandle(&g_savedSpriteBundle);
}
