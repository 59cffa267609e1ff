#include "demo_startup_font.h"

#include <cctype>
#include <cstring>

#include "fixtures/font_table_writer.h"
#include "fixtures/rle_writer.h"

namespace {

constexpr int kScale = 2, kCellWidth = 8, kCellHeight = 12;
constexpr int kFirstGlyph = 33, kGlyphCount = 96;

// Character, then its five rows of three pixels ('#' set).
struct Glyph {
  char c;
  const char* rows[5];
};
const Glyph kGlyphs[] = {
    {'0', {"###", "#.#", "#.#", "#.#", "###"}}, {'1', {".#.", "##.", ".#.", ".#.", "###"}},
    {'2', {"###", "..#", "###", "#..", "###"}}, {'3', {"###", "..#", "###", "..#", "###"}},
    {'4', {"#.#", "#.#", "###", "..#", "..#"}}, {'5', {"###", "#..", "###", "..#", "###"}},
    {'6', {"###", "#..", "###", "#.#", "###"}}, {'7', {"###", "..#", "..#", "..#", "..#"}},
    {'8', {"###", "#.#", "###", "#.#", "###"}}, {'9', {"###", "#.#", "###", "..#", "###"}},
    {'A', {".#.", "#.#", "###", "#.#", "#.#"}}, {'B', {"##.", "#.#", "##.", "#.#", "##."}},
    {'C', {".##", "#..", "#..", "#..", ".##"}}, {'D', {"##.", "#.#", "#.#", "#.#", "##."}},
    {'E', {"###", "#..", "##.", "#..", "###"}}, {'F', {"###", "#..", "##.", "#..", "#.."}},
    {'G', {".##", "#..", "#.#", "#.#", ".##"}}, {'H', {"#.#", "#.#", "###", "#.#", "#.#"}},
    {'I', {"###", ".#.", ".#.", ".#.", "###"}}, {'J', {"..#", "..#", "..#", "#.#", ".#."}},
    {'K', {"#.#", "#.#", "##.", "#.#", "#.#"}}, {'L', {"#..", "#..", "#..", "#..", "###"}},
    {'M', {"#.#", "###", "###", "#.#", "#.#"}}, {'N', {"##.", "#.#", "#.#", "#.#", "#.#"}},
    {'O', {".#.", "#.#", "#.#", "#.#", ".#."}}, {'P', {"##.", "#.#", "##.", "#..", "#.."}},
    {'Q', {".#.", "#.#", "#.#", "##.", ".##"}}, {'R', {"##.", "#.#", "##.", "#.#", "#.#"}},
    {'S', {".##", "#..", ".#.", "..#", "##."}}, {'T', {"###", ".#.", ".#.", ".#.", ".#."}},
    {'U', {"#.#", "#.#", "#.#", "#.#", "###"}}, {'V', {"#.#", "#.#", "#.#", "#.#", ".#."}},
    {'W', {"#.#", "#.#", "###", "###", "#.#"}}, {'X', {"#.#", "#.#", ".#.", "#.#", "#.#"}},
    {'Y', {"#.#", "#.#", ".#.", ".#.", ".#."}}, {'Z', {"###", "..#", ".#.", "#..", "###"}},
    {'.', {"...", "...", "...", "...", ".#."}}, {',', {"...", "...", "...", ".#.", "#.."}},
    {'?', {"###", "..#", ".#.", "...", ".#."}}, {'!', {".#.", ".#.", ".#.", "...", ".#."}},
    {'-', {"...", "...", "###", "...", "..."}}, {':', {"...", ".#.", "...", ".#.", "..."}},
    {'\'', {".#.", ".#.", "...", "...", "..."}}, {'/', {"..#", "..#", ".#.", "#..", "#.."}},
};

const Glyph* GlyphOf(char c) {
  char upper = static_cast<char>(toupper(static_cast<unsigned char>(c)));
  for (const Glyph& g : kGlyphs)
    if (g.c == upper) return &g;
  return nullptr;
}

// Unknown characters are blank cells.
RlePixels GlyphPixels(char c, uint8_t colour) {
  RlePixels rows(kCellHeight, std::vector<int>(kCellWidth, -1));
  const Glyph* glyph = GlyphOf(c);
  for (int r = 0; glyph != nullptr && r < 5 * kScale; ++r)
    for (int x = 0; x < 3 * kScale; ++x)
      if (glyph->rows[r / kScale][x / kScale] == '#') rows[r][x] = colour;
  return rows;
}

}  // namespace

SpbEntry DemoStartupGlyphEntry(const char* name, uint8_t colour) {
  SpbEntry entry;
  entry.name = name;
  entry.rle = true;
  for (int g = 0; g < kGlyphCount; ++g) {
    entry.frames.push_back({0, 0, kCellWidth, kCellHeight});
    entry.streams.push_back(WriteRleStream(GlyphPixels(static_cast<char>(kFirstGlyph + g), colour)));
  }
  return entry;
}

// Styles 0 to 4 in the light glyphs, style 5 (the version text) in the dark ones.
std::vector<uint8_t> DemoStartupFontTable() {
  std::vector<FstStyle> styles(6);
  styles[5].entryIndex = 1;
  return WriteFontTable(styles);
}
