#include "frontend/loading_screen.h"

#include <algorithm>
#include <cstring>

#include "entity/draw_queue.h"
#include "entity/image_vars.h"
#include "gfx/control_destroy.h"
#include "gfx/font_table.h"
#include "gfx/image_vars.h"
#include "gfx/presentation_flags.h"
#include "gfx/render.h"
#include "gfx/shadow_draw.h"
#include "gfx/sprite_bundle.h"
#include "gfx/template.h"
#include "gfx/text.h"
#include "gfx/whole_file.h"
#include "hires/shadow_bitmap.h"
#include "runtime/arena.h"
#include "runtime/file_fault.h"
#include "shell/image_vars.h"
#include "shell/palette_transition.h"
#include "shell/software_cursor.h"

namespace {

constexpr int32_t kBoxBaseline = 564;
constexpr int32_t kBoxBottom = 580;
constexpr int32_t kBoxFillBottom = 577;
constexpr int32_t kBoxPadding = 10;
constexpr int32_t kTextTopInset = 6;
constexpr int32_t kLoadingX = 400;
constexpr int32_t kLoadingLowY = 520;
constexpr int32_t kLoadingHighY = 20;
constexpr int kFadeSteps = 15;
constexpr const char* kLoadingWord = "Loading...";
constexpr const char* kBoxTemplate = "WindowBorder";
constexpr RECT kDisplayRect = {0, 0, 799, 599};

struct LoadingFonts {
  SpriteBundle* bundle;
  uint8_t* smallSpacing;
  uint8_t* bigSpacing;
};

void ReleaseFonts(LoadingFonts* fonts) {
  ReleaseSpriteBundleHandle(&fonts->bundle);
  if (fonts->smallSpacing != nullptr) OriginalFree(fonts->smallSpacing);
  if (fonts->bigSpacing != nullptr) OriginalFree(fonts->bigSpacing);
  *fonts = {};
}

void ResetDrawQueues() { ResetOriginalDrawQueues(); }

void DrawLoadingWord(ShimSurface* surface, OriginalSpriteEntry* big, const uint8_t* bigSpacing, int32_t y) {
  ShadowDrawOriginalText(surface, &kDisplayRect, big, kLoadingX, y, kTextCentreX, kLoadingWord, nullptr, nullptr,
                         bigSpacing);
}

// The frame is a throw-away node given the template's children.
void DrawBoxFrame(ShimSurface* surface, const LoadingBox& box) {
  OriginalControlNode frame{};
  frame.left = box.left, frame.top = box.top, frame.right = box.right, frame.bottom = box.bottom;
  ApplyOriginalNamedControlTemplate(&frame, kBoxTemplate);
  RenderControlTreeNode(surface, &frame, &kDisplayRect, &kDisplayRect);
  while (frame.firstChild != nullptr) DestroyOriginalControlNode(frame.firstChild->prev);
}

// The picture, its text and the copy to the screen, under the surface lock.
void ComposePicture(ShimSurface* picture, int32_t width, int32_t height, uint32_t index, const LoadingFonts& fonts) {
  ShimSurface* back = g_backBufferSurface;
  ShimSurface* primary = g_primarySurface;
  if (back == nullptr) return;
  RECT whole = {0, 0, width, height};
  back->table->BltFast(back, 0, 0, picture, &whole, DDBLTFAST_WAIT);
  OriginalSpriteEntry* small = &fonts.bundle->entries[0];
  OriginalSpriteEntry* big = &fonts.bundle->entries[1];
  if (index == 0) {
    DrawLoadingWord(back, big, fonts.bigSpacing, kLoadingLowY);
  } else {
    char text[4 * kLoadingLineSize];
    ComposeOriginalLoadingText(index, text, sizeof text);
    ComposeOriginalLoadingBox(back, index, text, small, fonts.smallSpacing, big, fonts.bigSpacing);
  }
  if (primary != nullptr) primary->table->BltFast(primary, 0, 0, back, &whole, DDBLTFAST_WAIT);
}

void ShowPicture(uint32_t index, const LoadingFonts& fonts) {
  __atomic_or_fetch(&g_presentationFlags, kPresentationLoadingScreen, __ATOMIC_ACQ_REL);
  ShimSurface* picture = nullptr;
  int32_t width = 0, height = 0;
  if (!ShadowLoad8BitBmpSurface(kLoadingPicturePaths[index], &picture, OriginalPaletteEntries(g_targetPalette), &width,
                                &height))
    return;
  EnterOriginalSurfaceLock();
  ComposePicture(picture, width, height, index, fonts);
  picture->table->Release(picture);
  LeaveOriginalSurfaceLock();
  // The cursor's saved background goes with the screen it was saved from.
  g_cursorSavedWidth = g_cursorSavedHeight = 0;
  SelectOriginalCursor(kCursorNone);
  StartOriginalPaletteTransition(kFadeSteps);
  WaitForOriginalPaletteTransition();
}

}  // namespace

uint8_t* LoadOriginalGlyphSpacingFile(const char* path, const OriginalSpriteEntry* font) {
  uint32_t size = 0;
  uint8_t* table = LoadWholeFile(path, &size);
  if (table == nullptr) return nullptr;
  uint64_t needed = uint64_t{GlyphFrameCount(font)} * static_cast<uint32_t>(GlyphLineHeight(font)) * 2;
  // Mended: kerning reads two bytes per glyph row of the font; a shorter
  // table would be read past its end, so it is not used.
  if (size < needed) {
    LogFileFault("glyph spacing", path, "refused: %u bytes, short of the %lu its font's glyph rows take", size,
                   static_cast<unsigned long>(needed));
    OriginalFree(table);
    return nullptr;
  }
  return table;
}

LoadingBox OriginalLoadingBoxFor(int32_t textWidth, int32_t height) {
  int32_t width = std::max(textWidth, kLoadingBoxMinimumWidth);
  LoadingBox box;
  box.left = (static_cast<int32_t>(kDisplayWidth) - width) / 2 - kBoxPadding;
  box.top = kBoxBaseline - height;
  box.right = box.left + width + 2 * kBoxPadding;
  box.bottom = kBoxBottom;
  return box;
}

int32_t MeasureOriginalLoadingTextWidth(const OriginalSpriteEntry* font, const char* text, const uint8_t* spacing) {
  int32_t widest = 0;
  for (const char* line = text; *line != 0;) {
    const char* end = strchr(line, '\n');
    uint32_t length = static_cast<uint32_t>(end != nullptr ? end - line : strlen(line));
    widest = std::max(widest, MeasureOriginalTextSpan(font, line, length, spacing));
    if (end == nullptr) break;
    line = end + 1;
  }
  return widest;
}

void ComposeOriginalLoadingBox(ShimSurface* surface, uint32_t picture, const char* text, OriginalSpriteEntry* small,
                               const uint8_t* smallSpacing, OriginalSpriteEntry* big, const uint8_t* bigSpacing) {
  int32_t height = GlyphLineHeight(small) * OriginalLoadingBoxLines(picture);
  LoadingBox box = OriginalLoadingBoxFor(MeasureOriginalLoadingTextWidth(small, text, smallSpacing), height);
  ShadowCompositeOriginalSurfaceRectangle(surface, &kDisplayRect, box.left + 2, box.top + 2, box.right - 3,
                                          kBoxFillBottom, 0, g_transparencyRemapTable);
  DrawBoxFrame(surface, box);
  RECT area = {box.left + kBoxPadding, box.top + kTextTopInset, box.right, box.bottom};
  DrawOriginalWrappedText(surface, &kDisplayRect, &area, small, 0, text, nullptr, nullptr, 0, smallSpacing);
  DrawLoadingWord(surface, big, bigSpacing, kLoadingHighY);
}

void DrawOriginalLoadingScreen() {
  LoadingFonts fonts{};
  fonts.bundle = LoadSpriteBundle(kLoadingFontsPath, 1);
  if (fonts.bundle == nullptr || fonts.bundle->entryCount < 2) {
    ReleaseFonts(&fonts);
    return;
  }
  fonts.smallSpacing = LoadOriginalGlyphSpacingFile(kLoadingSmallSpacingPath, &fonts.bundle->entries[0]);
  fonts.bigSpacing = BuildGlyphRowSpacing(&fonts.bundle->entries[1]);
  if (fonts.bigSpacing != nullptr) WriteAllocatedBufferToFile(kLoadingBigSpacingPath, fonts.bigSpacing);
  uint32_t picture = ChooseOriginalLoadingPicture(OriginalLoadingViewOf(g_pendingViewCallback));
  if ((__atomic_load_n(&g_presentationFlags, __ATOMIC_ACQUIRE) & kPresentationQuitting) == 0) {
    ShowPicture(picture, fonts);
    ResetDrawQueues();
  }
  ReleaseFonts(&fonts);
}
