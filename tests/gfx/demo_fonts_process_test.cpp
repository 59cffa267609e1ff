// Every font of the demo tree reads: the tree is written by make_demo_data,
// each font bundle and its font table are loaded by the game's readers, a
// line of spaced letters and digits is drawn in each style with the game's
// text drawing, and every drawn glyph, taken apart by the measured pen
// positions, must be its character of the demo glyph source at the font's
// scale, and no two characters may look alike.
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "fixtures/demo_glyphs.h"
#include "frontend/loading_screen.h"
#include "gfx/font_table.h"
#include "gfx/text.h"
#include "gfx_fixture.h"
#include "runtime/arena.h"

namespace {

constexpr char kLine[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
constexpr uint8_t kBackground = 254;
constexpr int32_t kLeft = 4, kTop = 4;
constexpr int32_t kWidth = 1200;  // the largest font's spaced line

struct DemoFont {
  const char* bundle;
  const char* table;  // null: the entry is drawn plainly, as the loading screen does
  uint32_t style;     // or the entry without a table
  int scale;
  const char* spacing;  // a spacing file of the entry, or null
};

// bundle, table, style (entry), scale, spacing file
const DemoFont kFonts[] = {
    {"gfx/ms2/fonts.spb", "gfx/ms2/ms.fst", 0, 1, nullptr},
    {"gfx/ms2/fonts.spb", "gfx/ms2/ms.fst", 1, 2, nullptr},
    {"gfx/ms2/fonts.spb", "gfx/ms2/ms.fst", 2, 2, nullptr},
    {"gfx/ss/fonts.spb", "gfx/ss/ss.fst", 0, 2, nullptr},
    {"gfx/ss/fonts.spb", "gfx/ss/ss.fst", 2, 2, nullptr},
    {"gfx/ts/fonts.spb", "gfx/ts/fonts.fst", 1, 2, nullptr},
    {"gfx/su/fonts.spb", "gfx/su/fonts.fst", 0, 2, nullptr},
    {"gfx/su/fonts.spb", "gfx/su/fonts.fst", 5, 2, nullptr},
    {"gfx/lb/fonts.spb", "gfx/lb/lb.fst", 4, 2, nullptr},
    {"gfx/eg/fonts.spb", "gfx/eg/eg.fst", 0, 2, nullptr},
    {"gfx/bs/fonts.spb", "gfx/bs/bs.fst", 0, 2, nullptr},
    {"gfx/bs/fonts.spb", "gfx/bs/bs.fst", 3, 1, nullptr},
    {"gfx/ld/fonts.spb", nullptr, 0, 2, "gfx/ld/small.spa"},
    {"gfx/ld/fonts.spb", nullptr, 1, 3, nullptr},
};

// The letters one space apart: a space ends kerning, so each letter's pen
// is the measured width of the text before it.
std::string SpacedLine() {
  std::string line;
  for (const char* c = kLine; *c != 0; ++c) line += std::string(line.empty() ? "" : " ") + *c;
  return line;
}

class DemoFonts : public DemoTreeTest {
 protected:
  void SetUp() override {
    DemoTreeTest::SetUp();
    if (HasFatalFailure()) return;
    surface_ = Offscreen(kWidth, 40);
    ASSERT_NE(surface_, nullptr);
  }
  void TearDown() override {
    if (surface_ != nullptr) surface_->table->Release(surface_);
    DemoTreeTest::TearDown();
  }

  // The pixels the line's text pass left: neither the background nor the
  // style's shadow.
  std::vector<bool> DrawLine(OriginalSpriteEntry* entry, const OriginalFontStyle* style, const uint8_t* spacing,
                             const std::string& line) {
    memset(surface_->pixels, kBackground, static_cast<size_t>(surface_->pitch) * surface_->height);
    RECT clip{0, 0, kWidth - 1, 39};
    uint32_t flags = style != nullptr ? style->flags : 0;
    const uint8_t* params = style != nullptr ? style->params : nullptr;
    DrawOriginalText(surface_, &clip, entry, kLeft, kTop, flags, line.c_str(), params, nullptr, spacing);
    std::vector<bool> text(static_cast<size_t>(surface_->pitch) * surface_->height);
    for (size_t i = 0; i < text.size(); ++i) {
      uint8_t p = surface_->pixels[i];
      bool shadow = (flags & kTextShadow) != 0 && params != nullptr && p == params[3];
      text[i] = p != kBackground && !shadow;
    }
    return text;
  }

  // The glyph at the pen read back cell by cell: '#' where every pixel of
  // the cell is text, '.' where none is, '?' for a cell of both.
  std::string ReadGlyph(const std::vector<bool>& text, int32_t pen, int scale) const {
    std::string cells;
    for (int cy = 0; cy < kDemoGlyphRows; ++cy)
      for (int cx = 0; cx < kDemoGlyphColumns; ++cx) {
        int set = 0;
        for (int y = 0; y < scale; ++y)
          for (int x = 0; x < scale; ++x)
            set += text[static_cast<size_t>(kTop + cy * scale + y) * surface_->pitch + pen + cx * scale + x];
        cells += set == 0 ? '.' : set == scale * scale ? '#' : '?';
      }
    return cells;
  }

  ShimSurface* surface_ = nullptr;
};

std::string SourceGlyph(char c) {
  std::string cells;
  for (int cy = 0; cy < kDemoGlyphRows; ++cy)
    for (int cx = 0; cx < kDemoGlyphColumns; ++cx) cells += DemoGlyphCell(c, cx, cy) ? '#' : '.';
  return cells;
}

TEST_F(DemoFonts, EveryStyleDrawsEachCharacterAsItsOwnGlyph) {
  const std::string line = SpacedLine();
  for (const DemoFont& f : kFonts) {
    std::string font = std::string(f.bundle) + " style " + std::to_string(f.style);
    SpriteBundle* bundle = LoadSpriteBundle(f.bundle, 1);
    ASSERT_NE(bundle, nullptr) << font;
    FontTable* table = f.table != nullptr ? LoadFontTable(f.table, bundle, nullptr, 1) : nullptr;
    ASSERT_TRUE(f.table == nullptr || table != nullptr) << font;
    const OriginalFontStyle* style = table != nullptr ? &table->styles[f.style] : nullptr;
    OriginalSpriteEntry* entry =
        style != nullptr ? static_cast<OriginalSpriteEntry*>(style->entry) : &bundle->entries[f.style];
    uint8_t* fileSpacing = f.spacing != nullptr ? LoadOriginalGlyphSpacingFile(f.spacing, entry) : nullptr;
    ASSERT_TRUE(f.spacing == nullptr || fileSpacing != nullptr) << font;
    const uint8_t* spacing = fileSpacing;
    if (spacing == nullptr && style != nullptr) spacing = static_cast<const uint8_t*>(style->rowSpacing);
    std::vector<bool> text = DrawLine(entry, style, spacing, line);
    std::set<std::string> seen;
    for (size_t i = 0; i < line.size(); i += 2) {
      int32_t pen = kLeft + MeasureOriginalTextWidth(entry, line.substr(0, i).c_str(), spacing);
      std::string glyph = ReadGlyph(text, pen, f.scale);
      EXPECT_EQ(glyph, SourceGlyph(line[i])) << font << ": " << line[i];
      EXPECT_TRUE(seen.insert(glyph).second) << font << ": " << line[i] << " looks like an earlier character";
    }
    if (fileSpacing != nullptr) OriginalFree(fileSpacing);
    ReleaseFontTable(table);
    ReleaseSpriteBundle(bundle);
  }
}

}  // namespace
