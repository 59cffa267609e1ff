#include <algorithm>

#include "gfx/font_table.h"
#include "gfx/text.h"

namespace {

const OriginalSpriteFrame* FrameAt(const OriginalSpriteEntry* entry, uint32_t index) {
  if (index >= GlyphFrameCount(entry)) return nullptr;
  return &static_cast<const OriginalSpriteFrame*>(entry->frames)[index];
}

}  // namespace

uint32_t GlyphFrameCount(const OriginalSpriteEntry* entry) {
  if (entry == nullptr || entry->frames == nullptr) return 0;
  return entry->frameCount;
}

const OriginalSpriteFrame* GlyphOf(const OriginalSpriteEntry* entry, uint8_t c) {
  if (c < kFontFirstGlyph) return nullptr;
  return FrameAt(entry, c - kFontFirstGlyph);
}

// Fonts short of frame 0 or 68 get height 0 and space width 1 instead of a
// read past the frame array.
int32_t GlyphLineHeight(const OriginalSpriteEntry* entry) {
  const OriginalSpriteFrame* f = FrameAt(entry, 0);
  return f != nullptr ? static_cast<int32_t>(f->height) : 0;
}

int32_t GlyphSpaceWidth(const OriginalSpriteEntry* entry) {
  const OriginalSpriteFrame* f = FrameAt(entry, kFontSpaceFrame);
  return (f != nullptr ? static_cast<int32_t>(f->width) : 0) + 1;
}

// The smallest blank sum over the line's rows; a touching row (sum 0) ends
// the search. Without rows (line height 0) nothing is pulled.
int32_t GlyphKerning(const OriginalSpriteEntry* entry, const uint8_t* spacing, uint32_t previous, uint32_t next) {
  int32_t h = GlyphLineHeight(entry);
  if (spacing == nullptr || h <= 0) return 0;
  int32_t k = INT32_MAX;
  for (int32_t r = 0; r < h; ++r) {
    int32_t sum = spacing[(static_cast<uint64_t>(previous) * h + r) * 2 + 1] +
                  spacing[(static_cast<uint64_t>(next) * h + r) * 2];
    if (sum == 0) return 0;
    k = std::min(k, sum);
  }
  return k;
}

int32_t MeasureOriginalTextSpan(const OriginalSpriteEntry* entry, const char* text, uint32_t length,
                                const uint8_t* rowSpacing) {
  if (text == nullptr) return 0;
  int32_t width = 0, space = GlyphSpaceWidth(entry);
  int64_t previous = -1;
  for (uint32_t i = 0; i < length && text[i] != '\0'; ++i) {
    uint8_t c = static_cast<uint8_t>(text[i]);
    const OriginalSpriteFrame* glyph = GlyphOf(entry, c);
    if (glyph == nullptr) {
      width += space;
      previous = -1;
      continue;
    }
    uint32_t g = c - kFontFirstGlyph;
    int32_t k = previous >= 0 ? GlyphKerning(entry, rowSpacing, static_cast<uint32_t>(previous), g) : 0;
    width += static_cast<int32_t>(glyph->width) - k + 1;
    previous = g;
  }
  return width;
}

int32_t MeasureOriginalTextWidth(const OriginalSpriteEntry* entry, const char* text, const uint8_t* rowSpacing) {
  return MeasureOriginalTextSpan(entry, text, UINT32_MAX, rowSpacing);
}
