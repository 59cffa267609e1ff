#include "demo_loading.h"

#include <string>
#include <vector>

#include "demo_file.h"
#include "fixtures/bmp_writer.h"
#include "fixtures/demo_glyphs.h"
#include "fixtures/glyph_spacing_writer.h"
#include "fixtures/qxt_writer.h"
#include "fixtures/script_fleets_writer.h"
#include "fixtures/sprite_bundle_writer.h"

namespace fs = std::filesystem;

namespace {

constexpr uint8_t kColourKind = 5;
constexpr uint32_t kStatic = 0x2000;

// Characters 33 up to the bullet (0x95) and a few beyond, in a pale index
// of the pictures' palettes.
const DemoGlyphFont kSmallFont{2, 8, 12, 120, 120};
const DemoGlyphFont kBigFont{3, 12, 18, 96, 120};

QxtControl Colour(int32_t id, int32_t left, int32_t top, int32_t right, int32_t bottom, uint8_t colour) {
  QxtControl c;
  c.id = id;
  c.left = left, c.top = top, c.right = right, c.bottom = bottom;
  for (int i = 0; i < 4; ++i) c.kinds[i] = kColourKind, c.refs[i] = colour;
  c.flags = kStatic;
  return c;
}

// A picture of horizontal bands of its own palette (indices 16-89): dusk
// reds for the default picture, sea blues for the map's; the glyph indices
// from 100 up are pale, so the fonts stand out.
BmpSpec Picture(bool sea) {
  BmpSpec spec;
  spec.width = 800;
  spec.height = -600;
  for (uint32_t i = 0; i < 256; ++i) {
    uint32_t v = i * 2;
    uint32_t band = sea ? (v / 6) << 16 | (v / 3 + 40) << 8 | (v / 2 + 100) : (v / 2 + 90) << 16 | (v / 5) << 8 | v / 6;
    spec.colours.push_back(i >= 100 ? 0xf0e0b0 : band);
  }
  for (int32_t y = 0; y < 600; ++y)
    for (int32_t x = 0; x < 800; ++x) spec.pixels.push_back(static_cast<uint8_t>(16 + (y / 40) * 5 + (x / 200)));
  return spec;
}

// Rows end at their last glyph pixel, as the small font's spacing table
// counts its blanks.
SpbBundle Fonts() {
  SpbBundle bundle;
  bundle.entries.push_back(DemoGlyphFontEntry("small", kSmallFont, true));
  bundle.entries.push_back(DemoGlyphFontEntry("big", kBigFont, true));
  return bundle;
}

std::string Fleets() {
  ScriptFleet pirates{{{"Black Gull", 3, 2}, {"Tern", 1, 1}, {"Skua", 1, 1}}, {}};
  ScriptFleet merchants{{{"Silver Train", 5, 4}, {"Lantern", 2, 2}}, {}};
  return WriteScriptFleets({pirates, merchants});
}

std::vector<uint8_t> Text(const std::string& text) { return std::vector<uint8_t>(text.begin(), text.end()); }

}  // namespace

void AddDemoWindowBorderTemplate(QxtLayout* layout) {
  uint32_t first = static_cast<uint32_t>(layout->pool.size());
  layout->windows.push_back({"WindowBorder", "", 0, 0, 0, 99, 49, 100, 50, first, 4});
  layout->pool.push_back(Colour(1, 0, 0, -1, 0, 15));
  layout->pool.push_back(Colour(2, 0, -1, -1, -1, 15));
  layout->pool.push_back(Colour(3, 0, 0, 0, -1, 15));
  layout->pool.push_back(Colour(4, -1, 0, -1, -1, 15));
}

bool WriteDemoLoading(const fs::path& root) {
  fs::path ld = root / "gfx" / "ld";
  return WriteDemoFile(ld / "fonts.spb", WriteSpriteBundle(Fonts())) &&
         WriteDemoFile(ld / "small.spa", WriteGlyphRowSpacing(DemoGlyphFontFrames(kSmallFont))) &&
         WriteDemoFile(ld / "def.bmp", WriteBmp(Picture(false))) &&
         WriteDemoFile(ld / "ms.bmp", WriteBmp(Picture(true))) &&
         WriteDemoFile(root / "data" / "scriptfleets" / "ScriptFleets.txt", Text(Fleets()));
}
