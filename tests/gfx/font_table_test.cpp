// Font tables from files the ".fst" writer makes, bound to a generated
// glyph bundle: counts, binding, colours, short and broken files, and fonts
// short of the frames the text code reads.
#include "fixtures/font_table_writer.h"
#include "fixtures/glyph_font_writer.h"
#include "gfx/font_table.h"
#include "gfx/text.h"
#include "gfx_fixture.h"
#include "runtime/arena.h"

namespace {

class Fonts : public GfxTest {
 protected:
  void SetUp() override {
    GfxTest::SetUp();
    SpbBundle bundle;
    bundle.entries.push_back(GlyphFontEntry({}, "small"));
    bundle.entries.push_back(GlyphFontEntry({}, "large"));
    Put("fonts.spb", WriteSpriteBundle(bundle));
    bundle_ = LoadSpriteBundle("fonts.spb", 1);
    ASSERT_NE(bundle_, nullptr);
    ASSERT_EQ(bundle_->entryCount, 2u);
  }
  SpriteBundle* bundle_ = nullptr;
};

TEST_F(Fonts, StylesAreReadBoundAndTheRestBindEntryZero) {
  FstStyle a, b, c;
  a.entryIndex = 1;
  a.colour1 = 0x000000ff;
  a.colour2 = 0x00ff0000;
  a.shadowDx = -2;
  a.shadowDy = 3;
  a.flags = 0x2c0;
  b.entryIndex = 7;  // no such entry
  c.rowSpacingSlot = 0x12345678;  // file words in the pointer slots are ignored
  c.entrySlot = 0x9abcdef0;
  Put("table.fst", WriteFontTable({a, b, c}, 40));
  FontTable* table = LoadFontTable("table.fst", bundle_, nullptr, 1);
  ASSERT_NE(table, nullptr);
  const OriginalFontStyle* s = table->styles;
  EXPECT_EQ(s[0].entry, &bundle_->entries[1]);
  EXPECT_NE(s[0].rowSpacing, nullptr);
  EXPECT_EQ(s[0].colors[0], 0xffu);
  EXPECT_EQ(s[0].colors[1], 0xff0000u);
  EXPECT_EQ(static_cast<int8_t>(s[0].params[0]), -2);
  EXPECT_EQ(s[0].params[1], 3);
  EXPECT_EQ(s[0].flags, 0x2c0u);
  EXPECT_EQ(s[1].entry, &bundle_->entries[0]);
  EXPECT_EQ(s[1].rowSpacing, nullptr);
  EXPECT_EQ(s[2].entry, &bundle_->entries[0]);
  for (int i = 3; i < 32; ++i) {
    EXPECT_EQ(s[i].entry, &bundle_->entries[0]) << i;  // the zero styles past the file's count
    EXPECT_EQ(s[i].flags, 0u);
  }
  // Binding again frees and rebuilds the spacing.
  BindFontTableSprites(table, 32, bundle_, 0);
  EXPECT_EQ(s[0].rowSpacing, nullptr);
  ReleaseFontTable(table);
  ReleaseFontTable(nullptr);
}

TEST_F(Fonts, ShortAndMissingFiles) {
  Put("short.fst", WriteFontTable({}, 87));
  FontTable* table = LoadFontTable("short.fst", bundle_, nullptr, 0);
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(table->styles[0].entryIndex, 0u);
  EXPECT_EQ(table->styles[0].entry, &bundle_->entries[0]);
  ReleaseFontTable(table);
  EXPECT_EQ(LoadFontTable("missing.fst", bundle_, nullptr, 0), nullptr);
  std::vector<FstStyle> many(40);
  many[33].flags = 5;
  Put("many.fst", WriteFontTable(many));
  table = LoadFontTable("many.fst", nullptr, nullptr, 1);  // no bundle: nothing bound
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(table->styles[31].entry, nullptr);
  ReleaseFontTable(table);
}

TEST_F(Fonts, ColoursMapToTheNearestPaletteIndexLowestOnTies) {
  PALETTEENTRY palette[256] = {};
  for (int i = 0; i < 256; ++i) palette[i] = {static_cast<uint8_t>(i), 0, 0, 0};
  palette[200] = {0, 0, 250, 0};
  palette[201] = {0, 0, 250, 0};
  FstStyle a;
  a.colour1 = 0x00000080;   // red 128
  a.colour2 = 0x00f00000;  // blue 240: 200 and 201 tie
  a.index1 = 9;
  Put("colours.fst", WriteFontTable({a}));
  FontTable* table = LoadFontTable("colours.fst", bundle_, palette, 0);
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(table->styles[0].params[2], 128);
  EXPECT_EQ(table->styles[0].params[3], 200);
  MapFontStyleColors(table, 32, nullptr);  // no palette: indices stay
  EXPECT_EQ(table->styles[0].params[2], 128);
  ReleaseFontTable(table);
  Put("plain.fst", WriteFontTable({a}));
  table = LoadFontTable("plain.fst", bundle_, nullptr, 0);
  EXPECT_EQ(table->styles[0].params[2], 9);
  ReleaseFontTable(table);
}

// Fonts without frame 68 or with a frame 0 of height 0: defaults instead of
// reads past the frame array, and no kerning over zero rows.
TEST_F(Fonts, FontsShortOfFramesMeasureAndDrawSafely) {
  SpbBundle bundle;
  GlyphFontShape few;
  few.frames = 3;
  bundle.entries.push_back(GlyphFontEntry(few, "few"));
  SpbEntry flat = GlyphFontEntry({}, "flat");
  flat.frames[0].height = 0;
  bundle.entries.push_back(flat);
  Put("short.spb", WriteSpriteBundle(bundle));
  SpriteBundle* loaded = LoadSpriteBundle("short.spb", 1);
  ASSERT_NE(loaded, nullptr);
  OriginalSpriteEntry* fewEntry = &loaded->entries[0];
  EXPECT_EQ(GlyphSpaceWidth(fewEntry), 1);
  EXPECT_EQ(MeasureOriginalTextWidth(fewEntry, "!\"#$ %", nullptr), 4 + 5 + 6 + 3 * 1);  // widths 3, 4, 5; spaces 1
  uint8_t* spacing = BuildGlyphRowSpacing(fewEntry);
  ASSERT_NE(spacing, nullptr);
  EXPECT_LE(MeasureOriginalTextWidth(fewEntry, "!\"#", spacing), 15);
  ShimSurface* s = Offscreen(32, 16);
  DrawOriginalText(s, nullptr, fewEntry, 0, 0, 0x2, "!\"#$%&zz", nullptr, nullptr, spacing);
  OriginalFree(spacing);
  OriginalSpriteEntry* flatEntry = &loaded->entries[1];
  EXPECT_EQ(GlyphLineHeight(flatEntry), 0);
  spacing = BuildGlyphRowSpacing(flatEntry);
  ASSERT_NE(spacing, nullptr);
  EXPECT_EQ(GlyphKerning(flatEntry, spacing, 1, 2), 0);
  RECT box = {0, 0, 10, 10};
  EXPECT_EQ(DrawOriginalWrappedText(s, nullptr, &box, flatEntry, 0, "ab cd", nullptr, nullptr, 3, spacing),
            3 * 3);  // an empty line ("ab" is wider than the box), "ab", "cd"
  OriginalFree(spacing);
  s->table->Release(s);
}

}  // namespace
