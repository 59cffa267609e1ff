// Text in the bitmap fonts: one line measured or drawn in a style (shadow
// pass, mask colours, translucency, alignment, kerning from the glyph row
// spacing), and text word-wrapped into a box.
#pragma once

#include <cstdint>

#include "platform/ddraw_types.h"
#include "runtime/records.h"

// The wrapped layout's buffers: longer words and lines are cut there with
// a forced break.
constexpr uint32_t kTextWordLimit = 518;
constexpr uint32_t kTextLineLimit = 1023;

// The glyph facts of an entry. A font short of frames still answers: a
// missing frame counts as width 0 and height 0 and is never drawn.
uint32_t GlyphFrameCount(const OriginalSpriteEntry* entry);
// The frame of character c, or null for a non-glyph.
const OriginalSpriteFrame* GlyphOf(const OriginalSpriteEntry* entry, uint8_t c);
int32_t GlyphLineHeight(const OriginalSpriteEntry* entry);
int32_t GlyphSpaceWidth(const OriginalSpriteEntry* entry);
// The kerning distance between two glyph frames (0 without spacing).
int32_t GlyphKerning(const OriginalSpriteEntry* entry, const uint8_t* rowSpacing, uint32_t previous, uint32_t next);

int32_t MeasureOriginalTextWidth(const OriginalSpriteEntry* entry, const char* text, const uint8_t* rowSpacing);
// The same for the first length characters.
int32_t MeasureOriginalTextSpan(const OriginalSpriteEntry* entry, const char* text, uint32_t length,
                                const uint8_t* rowSpacing);

// params: [0] shadow dx, [1] shadow dy (signed), [2] text mask colour index,
// [3] shadow mask colour index; may be null, as may the blend table and the
// row spacing.
void DrawOriginalText(ShimSurface* surface, const RECT* clip, OriginalSpriteEntry* entry, int32_t x, int32_t y,
                      uint32_t flags, const char* text, const uint8_t* params, const uint8_t* blendTable,
                      const uint8_t* rowSpacing);

int32_t MeasureOriginalWrappedTextHeight(int32_t boxWidth, const OriginalSpriteEntry* entry, uint32_t flags,
                                         const char* text, int32_t lineGap, const uint8_t* rowSpacing);
// The vertical advance: H + n x (H + line gap) for n lines drawn.
int32_t DrawOriginalWrappedText(ShimSurface* surface, const RECT* clip, const RECT* box, OriginalSpriteEntry* entry,
                                uint32_t flags, const char* text, const uint8_t* params, const uint8_t* blendTable,
                                int32_t lineGap, const uint8_t* rowSpacing);
