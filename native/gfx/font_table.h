// Font tables (".fst"): up to 32 text styles, each bound to a glyph entry of
// a sprite bundle, with two colours mapped to palette indices and, when
// asked, the per-row glyph spacing used for kerning.
#pragma once

#include <cstdint>

#include "platform/ddraw_types.h"
#include "runtime/records.h"

struct SpriteBundle;

constexpr uint32_t kFontStyleCount = 32;
constexpr uint32_t kFontStyleFileSize = 88;
// The glyph of character c is frame c - 33; these two give the line height
// and the space width.
constexpr uint32_t kFontFirstGlyph = 33;
constexpr uint32_t kFontSpaceFrame = 68;
constexpr uint32_t kFontUnderscoreFrame = 62;

// Style flags; the caller adds the alignment bits when it draws.
constexpr uint32_t kTextCentreX = 0x2;
constexpr uint32_t kTextRight = 0x4;
constexpr uint32_t kTextCentreY = 0x10;
constexpr uint32_t kTextBottom = 0x20;
constexpr uint32_t kTextShadow = 0x40;
constexpr uint32_t kTextMaskColour = 0x80;
constexpr uint32_t kTextShadowMaskColour = 0x100;
constexpr uint32_t kTextTranslucent = 0x200;
constexpr uint32_t kTextShadowTranslucent = 0x400;

struct FontTable {
  OriginalFontStyle styles[kFontStyleCount];
};

// Null when the file does not load or the table cannot be allocated.
FontTable* LoadFontTable(const char* path, SpriteBundle* bundle, const PALETTEENTRY* palette, uint8_t buildSpacing);
// A new zeroed table holding the records of a file's bytes (size / 88 of
// them, at most 32; a short file gives none), nothing bound yet; null when
// it cannot be allocated.
FontTable* ParseFontTable(const uint8_t* data, uint32_t size);
void BindFontTableSprites(FontTable* table, uint32_t count, SpriteBundle* bundle, uint8_t buildSpacing);
void MapFontStyleColors(FontTable* table, uint32_t count, const PALETTEENTRY* palette);
void ReleaseFontTable(FontTable* table);

// frameCount x H x 2 bytes (H the height of frame 0): per frame and row the
// left blank and the right blank; null for a null entry or no memory.
uint8_t* BuildGlyphRowSpacing(const OriginalSpriteEntry* entry);

// The palette index nearest to a 0x00BBGGRR colour by squared RGB distance,
// the lowest index on ties.
uint8_t NearestPaletteIndex(const PALETTEENTRY* palette, uint32_t colour);
