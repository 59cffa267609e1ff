// Font tables from outside: read, bound to a generated glyph entry (spacing
// built), colours mapped, every style measured and wrapped, released.
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "fixtures/font_table_writer.h"
#include "fixtures/glyph_font_writer.h"
#include "gfx/font_table.h"
#include "gfx/sprite_bundle.h"
#include "gfx/text.h"
#include "seed.h"

namespace {

struct Font {
  std::vector<std::vector<uint8_t>> streams;
  std::vector<OriginalSpriteFrame> frames;
  OriginalSpriteEntry entries[2] = {};
  SpriteBundle bundle = {};
  Font() {
    GlyphFontShape shape;
    SpbEntry entry = GlyphFontEntry(shape);
    streams = entry.streams;
    frames.resize(streams.size());
    for (size_t g = 0; g < streams.size(); ++g) {
      frames[g].stream = streams[g].data();
      frames[g].width = static_cast<uint32_t>(entry.frames[g].width);
      frames[g].height = static_cast<uint32_t>(entry.frames[g].height);
    }
    for (OriginalSpriteEntry& e : entries) {
      e.frames = frames.data();
      e.frameCount = static_cast<uint32_t>(frames.size());
      e.flags = kSpriteEntryRleBlob;
    }
    entries[1].frameCount = 40;  // a font short of frames
    bundle.entries = entries;
    bundle.entryCount = 2;
  }
};

}  // namespace

extern "C" void SmWriteFuzzSeeds(const char* directory) {
  FstStyle a, b;
  a.entryIndex = 1;
  a.colour1 = 0x00336699;
  a.flags = 0x2c2;
  b.shadowDx = -3;
  const std::vector<uint8_t> seeds[] = {WriteFontTable({a}), WriteFontTable({a, b}, 30),
                                        WriteFontTable(std::vector<FstStyle>(33, b))};
  int n = 0;
  for (const auto& bytes : seeds) {
    SmWriteSeed(directory, n++, "fst", bytes.data(), bytes.size());
  }
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static Font font;
  static PALETTEENTRY palette[256];
  for (int i = 0; i < 256; ++i) palette[i] = {static_cast<uint8_t>(i), static_cast<uint8_t>(i * 7), 3, 0};
  FontTable* table = ParseFontTable(data, static_cast<uint32_t>(size > UINT32_MAX ? UINT32_MAX : size));
  if (table == nullptr) return 0;
  BindFontTableSprites(table, kFontStyleCount, &font.bundle, 1);
  MapFontStyleColors(table, kFontStyleCount, palette);
  int32_t sink = 0;
  for (const OriginalFontStyle& style : table->styles) {
    const auto* entry = static_cast<const OriginalSpriteEntry*>(style.entry);
    const auto* spacing = static_cast<const uint8_t*>(style.rowSpacing);
    sink += MeasureOriginalTextWidth(entry, "Fuzzed text, ~{}|", spacing);
    sink += MeasureOriginalWrappedTextHeight(static_cast<int32_t>(style.flags & 0xff), entry, style.flags,
                                             "a few words\nto wrap\r\nhere", static_cast<int8_t>(style.params[0]),
                                             spacing);
  }
  ReleaseFontTable(table);
  return sink == 0x7fffffff;
}
