// Text on the generated font: row spacing against blanks read from the
// glyph pixels, widths with and without kerning, the passes of one line,
// alignment, and wrapped measure and draw with their quirks.
#include <cstring>
#include <string>

#include "fixtures/glyph_font_writer.h"
#include "gfx/font_table.h"
#include "gfx/rle_blit.h"
#include "gfx/text.h"
#include "gfx_fixture.h"
#include "runtime/arena.h"

namespace {

const GlyphFontShape kShape;

int Width(int g) { return static_cast<int>(GlyphFontPixels(kShape, g)[0].size()); }

// Blanks of a glyph row read from its pixels: leading and trailing
// transparent pixels, the full width for an empty row.
std::pair<int, int> Blanks(int g, int r) {
  if (g == 62) return {0, 0};
  const std::vector<int> row = GlyphFontPixels(kShape, g)[r];
  int w = static_cast<int>(row.size()), first = w, last = -1;
  for (int c = 0; c < w; ++c)
    if (row[c] >= 0) first = std::min(first, c), last = c;
  return last < 0 ? std::pair{w, w} : std::pair{first, w - 1 - last};
}

int RefKerning(int previous, int next) {
  int k = 1 << 30;
  for (int r = 0; r < kShape.height; ++r) {
    int sum = Blanks(previous, r).second + Blanks(next, r).first;
    if (sum == 0) return 0;
    k = std::min(k, sum);
  }
  return k;
}

int RefWidth(const std::string& text, bool kern) {
  int width = 0, previous = -1, space = Width(68) + 1;
  for (unsigned char c : text) {
    int g = c - 33;
    if (c < 33 || g >= kShape.frames) {
      width += space;
      previous = -1;
      continue;
    }
    width += Width(g) - (kern && previous >= 0 ? RefKerning(previous, g) : 0) + 1;
    previous = g;
  }
  return width;
}

class Text : public GfxTest {
 protected:
  void SetUp() override {
    GfxTest::SetUp();
    SpbBundle bundle;
    bundle.entries.push_back(GlyphFontEntry(kShape));
    Put("font.spb", WriteSpriteBundle(bundle));
    bundle_ = LoadSpriteBundle("font.spb", 1);
    ASSERT_NE(bundle_, nullptr);
    entry_ = &bundle_->entries[0];
    spacing_ = BuildGlyphRowSpacing(entry_);
    ASSERT_NE(spacing_, nullptr);
    s_ = Offscreen(64, 40);
    ASSERT_NE(s_, nullptr);
    Clear();
  }
  void TearDown() override {
    OriginalFree(spacing_);
    s_->table->Release(s_);
    GfxTest::TearDown();
  }
  void Clear() { memset(s_->pixels, 0, static_cast<size_t>(s_->pitch) * s_->height); }
  std::vector<uint8_t> Pixels() const { return {s_->pixels, s_->pixels + s_->pitch * s_->height}; }
  const OriginalSpriteFrame* Frame(int g) const { return &static_cast<OriginalSpriteFrame*>(entry_->frames)[g]; }
  // The picture of glyphs drawn one by one at their pens.
  std::vector<uint8_t> Expected(const std::string& text, int x, int y, bool kern, int maskIndex = -1) {
    std::vector<uint8_t> bytes = Pixels();
    DDSURFACEDESC2 d{};
    d.dwSize = sizeof d;
    d.lpSurface = bytes.data();
    d.lPitch = s_->pitch;
    d.dwWidth = 64;
    d.dwHeight = 40;
    int pen = x, previous = -1;
    for (unsigned char c : text) {
      int g = c - 33;
      if (c < 33 || g >= kShape.frames) {
        pen += Width(68) + 1;
        previous = -1;
        continue;
      }
      if (kern && previous >= 0) pen -= RefKerning(previous, g);
      if (maskIndex >= 0)
        FillRleFrameMaskToLockedBuffer(&d, nullptr, Frame(g), pen, y, static_cast<uint8_t>(maskIndex));
      else
        DrawRleFrameToLockedBuffer(&d, nullptr, Frame(g), pen, y);
      pen += Width(g) + 1;
      previous = g;
    }
    return bytes;
  }
  SpriteBundle* bundle_ = nullptr;
  OriginalSpriteEntry* entry_ = nullptr;
  uint8_t* spacing_ = nullptr;
  ShimSurface* s_ = nullptr;
};

TEST_F(Text, RowSpacingHoldsTheBlanksOfEveryGlyphRow) {
  int h = kShape.height;
  ASSERT_EQ(GlyphLineHeight(entry_), h);
  for (int g = 0; g < kShape.frames; ++g)
    for (int r = 0; r < h; ++r) {
      auto [left, right] = Blanks(g, r);
      ASSERT_EQ(spacing_[(g * h + r) * 2], left) << g << " " << r;
      ASSERT_EQ(spacing_[(g * h + r) * 2 + 1], right) << g << " " << r;
    }
  EXPECT_EQ(BuildGlyphRowSpacing(nullptr), nullptr);
}

TEST_F(Text, WidthsWithAndWithoutKerning) {
  EXPECT_EQ(MeasureOriginalTextWidth(entry_, "AB", nullptr), Width('A' - 33) + 1 + Width('B' - 33) + 1);
  EXPECT_EQ(MeasureOriginalTextWidth(entry_, "A B", nullptr),
            Width('A' - 33) + 1 + Width(68) + 1 + Width('B' - 33) + 1);
  for (const char* t : {"Kerning", "kern me", "!!", "x\x01y", "~\xa0z", "AB", "A B"}) {
    EXPECT_EQ(MeasureOriginalTextWidth(entry_, t, nullptr), RefWidth(t, false)) << t;
    EXPECT_EQ(MeasureOriginalTextWidth(entry_, t, spacing_), RefWidth(t, true)) << t;
  }
  // Frame 0 ("!") has a full row: nothing is pulled towards it or from it,
  // though other pairs are.
  EXPECT_EQ(GlyphKerning(entry_, spacing_, 0, 0), 0);
  EXPECT_GT(GlyphKerning(entry_, spacing_, 'k' - 33, 'e' - 33), 0);
  EXPECT_EQ(MeasureOriginalTextWidth(entry_, "k e", spacing_), RefWidth("k e", false));
}

TEST_F(Text, PlainAndMaskedPassesDrawTheGlyphsAtTheirPens) {
  const uint8_t params[4] = {1, 2, 33, 44};
  struct Case {
    uint32_t flags;
    const uint8_t* params;
    const uint8_t* spacing;
    int mask;
  };
  const Case cases[] = {{0, nullptr, nullptr, -1}, {0, nullptr, spacing_, -1}, {0x80, params, spacing_, 33},
                        {0x80, nullptr, nullptr, -1}};
  for (const Case& c : cases) {
    Clear();
    std::vector<uint8_t> want = Expected("Hi there", 3, 4, c.spacing != nullptr, c.mask);
    DrawOriginalText(s_, nullptr, entry_, 3, 4, c.flags, "Hi there", c.params, nullptr, c.spacing);
    EXPECT_EQ(Pixels(), want) << c.flags;
  }
}

TEST_F(Text, AlignmentMovesTheLineByItsMeasuredWidthAndHeight) {
  int w = MeasureOriginalTextWidth(entry_, "Wide", spacing_), h = kShape.height;
  struct Case {
    uint32_t flags;
    int x, y;
  };
  const Case cases[] = {{0x2, 30 - w / 2, 20}, {0x4, 30 - w, 20}, {0x10, 30, 20 - h / 2}, {0x20, 30, 20 - h}};
  for (const Case& c : cases) {
    Clear();
    std::vector<uint8_t> want = Expected("Wide", c.x, c.y, true);
    DrawOriginalText(s_, nullptr, entry_, 30, 20, c.flags, "Wide", nullptr, nullptr, spacing_);
    EXPECT_EQ(Pixels(), want) << c.flags;
  }
}

TEST_F(Text, ShadowPassComesFirstOffsetAndInItsMaskColour) {
  const uint8_t params[4] = {2, 1, 0, 77};
  std::vector<uint8_t> shadow = Expected("Ab", 5, 6, false, 77);
  memcpy(s_->pixels, shadow.data(), shadow.size());
  std::vector<uint8_t> want = Expected("Ab", 3, 5, false);
  Clear();
  DrawOriginalText(s_, nullptr, entry_, 3, 5, 0x40 | 0x100, "Ab", params, nullptr, nullptr);
  EXPECT_EQ(Pixels(), want);
}

TEST_F(Text, TranslucentPassesNeedTheirTableAndParameters) {
  std::vector<uint8_t> table(65536);
  for (int s = 0; s < 256; ++s)
    for (int d = 0; d < 256; ++d) table[s * 256 + d] = static_cast<uint8_t>(s + d);
  const uint8_t params[4] = {0, 0, 3, 4};
  Clear();
  DrawOriginalText(s_, nullptr, entry_, 2, 2, 0x200, "Go", params, nullptr, nullptr);
  DrawOriginalText(s_, nullptr, entry_, 2, 2, 0x280, "Go", nullptr, table.data(), nullptr);
  EXPECT_EQ(Pixels(), std::vector<uint8_t>(Pixels().size(), 0));
  // The masked form makes every covered pixel d into colour [2] + d.
  std::vector<uint8_t> want = Expected("Go", 2, 2, false, 3);
  DrawOriginalText(s_, nullptr, entry_, 2, 2, 0x280, "Go", params, table.data(), nullptr);
  EXPECT_EQ(Pixels(), want);
  // The translucent core form blends source over destination, with kerning.
  Clear();
  want = Expected("Go", 2, 2, true);
  DrawOriginalText(s_, nullptr, entry_, 2, 2, 0x200, "Go", params, table.data(), spacing_);
  EXPECT_EQ(Pixels(), want);
}

TEST_F(Text, AtlasFontWithTranslucencyDrawsNothing) {
  OriginalSpriteEntry atlas = *entry_;
  atlas.atlasSurface = s_;  // any surface marks an atlas entry
  DrawOriginalText(s_, nullptr, &atlas, 2, 2, 0x200, "Go", nullptr, nullptr, nullptr);
  EXPECT_EQ(Pixels(), std::vector<uint8_t>(Pixels().size(), 0));
}

TEST_F(Text, WrappedMeasureAndDrawKeepTheirQuirks) {
  int h = kShape.height, gap = 2, step = h + gap, space = Width(68) + 1;
  auto wrapped = [&](const char* text, int boxWidth, int* measured) {
    RECT box = {0, 0, boxWidth, 39};
    *measured = MeasureOriginalWrappedTextHeight(boxWidth, entry_, 0, text, gap, nullptr);
    return DrawOriginalWrappedText(s_, nullptr, &box, entry_, 0, text, nullptr, nullptr, gap, nullptr);
  };
  int measured = 0;
  int aa = MeasureOriginalTextWidth(entry_, "aa", nullptr), one = MeasureOriginalTextWidth(entry_, "a", nullptr);
  // Two words in a box too narrow for both: two lines.
  EXPECT_EQ(wrapped("aa aa", aa * 2 + space - 1, &measured), h + 2 * step);
  EXPECT_EQ(measured, h + step);
  // A word wider than the box comes after an empty line.
  Clear();
  EXPECT_EQ(wrapped("aaaaaaaa", aa, &measured), h + 2 * step);
  EXPECT_EQ(measured, h + step);
  for (int y = 0; y < step; ++y)
    for (int x = 0; x < 64; ++x) ASSERT_EQ(Row(s_, y)[x], 0) << "the first line is empty";
  int inked = 0;
  for (int y = step; y < 2 * step; ++y)
    for (int x = 0; x < 64; ++x) inked += Row(s_, y)[x] != 0;
  EXPECT_GT(inked, 0) << "the word is on the second line";
  // A line feed after a word that had to wrap: ignored in drawing ("a"
  // joins the wrapped word), counted by the measure.
  int eight = MeasureOriginalTextWidth(entry_, "yyyyyyyy", nullptr);
  Clear();
  EXPECT_EQ(wrapped("aaa yyyyyyyy\na", eight + one + space + 1, &measured), h + 2 * step);
  EXPECT_EQ(measured, h + 2 * step);
  for (int y = 2 * step; y < 40; ++y)
    for (int x = 0; x < 64; ++x) ASSERT_EQ(Row(s_, y)[x], 0) << "nothing on a third line";
  // A lone carriage return: a forced break in drawing, soft in measuring.
  EXPECT_EQ(wrapped("a\ra", 60, &measured), h + 2 * step);
  EXPECT_EQ(measured, h);
  EXPECT_EQ(wrapped("", 60, &measured), h);
  EXPECT_EQ(measured, h);
}

TEST_F(Text, LongWordsAndLinesAreCutAtTheBuffers) {
  std::string word(1200, 'a');
  RECT box = {0, 0, 1 << 30, 39};
  EXPECT_EQ(DrawOriginalWrappedText(s_, nullptr, &box, entry_, 0, word.c_str(), nullptr, nullptr, 0, nullptr),
            kShape.height * 4);
  EXPECT_EQ(MeasureOriginalWrappedTextHeight(1 << 30, entry_, 0, word.c_str(), 0, nullptr), kShape.height * 3);
  std::string words;
  for (int i = 0; i < 1000; ++i) words += "ab ";
  int32_t lines = DrawOriginalWrappedText(s_, nullptr, &box, entry_, 0, words.c_str(), nullptr, nullptr, 0, nullptr);
  EXPECT_EQ(lines, kShape.height * 4);  // 3000 characters in lines of at most 1023
}

}  // namespace
