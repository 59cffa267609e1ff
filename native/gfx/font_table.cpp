// ".fst" file: no header, a run of 88-byte style records (file form of
// OriginalFontStyle), count = size / 88, at most 32; a partial record at the
// end is ignored.
//   0 [60] not read; 60 row-spacing slot (0); 64 u32 glyph entry index;
//   68 entry slot (0); 72 u32 colour 1, 76 u32 colour 2 (0x00BBGGRR);
//   80 i8 shadow dx, 81 i8 shadow dy, 82 u8 index of colour 1, 83 u8 index
//   of colour 2; 84 u32 style flags
#include "gfx/font_table.h"

#include <cstring>

#include "gfx/rle_core.h"
#include "gfx/sprite_bundle.h"
#include "gfx/text.h"
#include "gfx/whole_file.h"
#include "runtime/arena.h"
#include "runtime/file_fault.h"

FontTable* ParseFontTable(const uint8_t* data, uint32_t size) {
  auto* table = static_cast<FontTable*>(OriginalAllocate(sizeof(FontTable)));
  if (table == nullptr) return nullptr;
  memset(table, 0, sizeof *table);
  uint32_t count = size / kFontStyleFileSize;
  if (count > kFontStyleCount) count = kFontStyleCount;
  if (data != nullptr && count > 0) Unpack_OriginalFontStyleArray(table->styles, data, count, size);
  // The pointer slots hold file words: they must never be freed or followed.
  for (OriginalFontStyle& style : table->styles) {
    style.rowSpacing = nullptr;
    style.entry = nullptr;
  }
  return table;
}

FontTable* LoadFontTable(const char* path, SpriteBundle* bundle, const PALETTEENTRY* palette, uint8_t buildSpacing) {
  uint32_t size = 0;
  uint8_t* file = LoadWholeFile(path, &size);
  if (file == nullptr) return nullptr;
  // The styles that are whole are still used; the rest stay unbound.
  if (size < kFontStyleFileSize || size % kFontStyleFileSize != 0)
    LogFileFault("fonts", path, "refused: %u bytes, not a whole number of %u-byte styles", size, kFontStyleFileSize);
  FontTable* table = ParseFontTable(file, size);
  OriginalFree(file);
  if (table == nullptr) return nullptr;
  BindFontTableSprites(table, kFontStyleCount, bundle, buildSpacing);
  if (palette != nullptr) MapFontStyleColors(table, kFontStyleCount, palette);
  return table;
}

void BindFontTableSprites(FontTable* table, uint32_t count, SpriteBundle* bundle, uint8_t buildSpacing) {
  if (table == nullptr || bundle == nullptr || count == 0) return;
  if (count > kFontStyleCount) count = kFontStyleCount;
  for (uint32_t i = 0; i < count; ++i) {
    OriginalFontStyle& style = table->styles[i];
    if (style.rowSpacing != nullptr) OriginalFree(style.rowSpacing);
    style.rowSpacing = nullptr;
    if (bundle->entries != nullptr && style.entryIndex < bundle->entryCount) {
      style.entry = &bundle->entries[style.entryIndex];
      if (buildSpacing) style.rowSpacing = BuildGlyphRowSpacing(&bundle->entries[style.entryIndex]);
    } else {
      style.entry = bundle->entries;  // the first entry, or none in an empty bundle
    }
  }
}

uint8_t NearestPaletteIndex(const PALETTEENTRY* palette, uint32_t colour) {
  int r = colour & 0xff, g = (colour >> 8) & 0xff, b = (colour >> 16) & 0xff;
  int best = 0;
  int64_t bestDistance = INT64_MAX;
  for (int i = 0; i < 256; ++i) {
    int dr = palette[i].peRed - r, dg = palette[i].peGreen - g, db = palette[i].peBlue - b;
    int64_t distance = int64_t{dr} * dr + int64_t{dg} * dg + int64_t{db} * db;
    if (distance < bestDistance) {
      bestDistance = distance;
      best = i;
    }
  }
  return static_cast<uint8_t>(best);
}

void MapFontStyleColors(FontTable* table, uint32_t count, const PALETTEENTRY* palette) {
  if (table == nullptr || palette == nullptr) return;
  if (count > kFontStyleCount) count = kFontStyleCount;
  for (uint32_t i = 0; i < count; ++i) {
    OriginalFontStyle& style = table->styles[i];
    style.params[2] = NearestPaletteIndex(palette, style.colors[0] & 0xffffff);
    style.params[3] = NearestPaletteIndex(palette, style.colors[1] & 0xffffff);
  }
}

void ReleaseFontTable(FontTable* table) {
  if (table == nullptr) return;
  for (OriginalFontStyle& style : table->styles)
    if (style.rowSpacing != nullptr) OriginalFree(style.rowSpacing);
  OriginalFree(table);
}

namespace {

// One row's blanks; s moves to the next row (or stays on the end code).
void RowBlanks(const uint8_t*& s, int64_t width, uint8_t* left, uint8_t* right) {
  int64_t skipped = 0, covered = 0;
  bool opaque = false;
  for (;;) {
    uint8_t code = *s;
    if (code == kRleEndFrame) break;
    ++s;
    if (code == kRleEndRow) break;
    if (code > kRleEndRow) {
      covered += code - kRleEndRow;
      if (!opaque) skipped += code - kRleEndRow;
    } else {
      covered += code;
      s += code;
      opaque = true;
    }
  }
  int64_t rest = width - covered;
  *left = static_cast<uint8_t>(opaque ? skipped : width);
  *right = static_cast<uint8_t>(rest < 0 ? 0 : rest);
}

}  // namespace

uint8_t* BuildGlyphRowSpacing(const OriginalSpriteEntry* entry) {
  if (entry == nullptr) return nullptr;
  uint32_t frames = GlyphFrameCount(entry);
  uint64_t h = GlyphLineHeight(entry);
  uint64_t bytes = uint64_t{frames} * h * 2;
  if (bytes > UINT32_MAX) return nullptr;
  auto* table = static_cast<uint8_t*>(OriginalAllocate(static_cast<uint32_t>(bytes == 0 ? 1 : bytes)));
  if (table == nullptr) return nullptr;
  memset(table, 0, bytes == 0 ? 1 : bytes);
  if ((entry->flags & kSpriteEntryRleBlob) == 0) return table;
  const auto* all = static_cast<const OriginalSpriteFrame*>(entry->frames);
  for (uint32_t g = 0; g < frames; ++g) {
    if (g == kFontUnderscoreFrame || all[g].ownerEntry != nullptr || all[g].stream == nullptr) continue;
    const auto* s = static_cast<const uint8_t*>(all[g].stream);
    int64_t width = static_cast<int32_t>(all[g].width);
    for (uint64_t r = 0; r < h; ++r) RowBlanks(s, width, &table[(g * h + r) * 2], &table[(g * h + r) * 2 + 1]);
  }
  return table;
}
