#include "demo_sailing_terrain.h"

#include <string>

#include "demo_file.h"
#include "fixtures/sailing_terrain_writer.h"
#include "terrain/sailing_cells.h"

namespace fs = std::filesystem;

namespace {

// The atlas names under "gfx/ss/", in atlas order.
constexpr const char* kAtlasNames[kTerrainAtlasCount] = {
    "d4-d5",  "d3-d5",  "d3-d4",   "d2-d5",   "d2-d4",   "d2-d3",   "d1-d5",   "d1-d4",  "d1-d3", "d1-d2",
    "sea125", "sea135", "sea145",  "sea235",  "sea245",  "j-sd1",   "j-sd5",   "j-c-sd1", "j-c-sd5", "g-c-sd1",
    "g-c-sd5", "g-j",   "m-sd1",   "m-c-sd1", "m-c-sd5", "d-c-sd1", "d-c-sd5", "m-d",    "m-g",   "j-m"};

// The source values each atlas is chosen for: the two-value pair P, Q and,
// for the two atlases that also hold three-value tiles, G, H, I (0: none).
struct AtlasValues {
  uint8_t p, q, g, h, i;
};
AtlasValues ValuesOf(int32_t atlas) {
  switch (atlas) {
    case 15: return {64, 32, 64, 65, 32};
    case 17: return {65, 32, 0, 0, 0};
    case 19: return {41, 32, 0, 0, 0};
    case 21: return {41, 65, 65, 41, 32};
    case 22: return {88, 32, 0, 0, 0};
    case 23: case 24: return {89, 32, 0, 0, 0};
    case 25: return {105, 32, 0, 0, 0};
    case 26: return {105, 0, 0, 0, 0};
    case 27: return {89, 105, 0, 0, 0};
    case 28: return {41, 89, 0, 0, 0};
    case 29: return {88, 65, 0, 0, 0};
    default: return {104, 104, 0, 0, 0};  // never chosen: plain sand
  }
}

// Demo palette tones: grass and jungle greens, rock brown, sand; water and
// the black land entries are the key.
uint8_t Tone(uint8_t value, int32_t x, int32_t y) {
  int32_t grain = (x * 7 + y * 3) % 5 == 0;
  switch (value & ~1u) {
    case 40: return static_cast<uint8_t>(232 - grain);
    case 64: return static_cast<uint8_t>(208 - grain);
    case 88: return static_cast<uint8_t>(150 + grain);
    case 104: return static_cast<uint8_t>(110 + grain);
    default: return 0;
  }
}

const char* TwoValueLetters(int32_t row) {
  for (const SailingTwoValuePattern& pattern : kSailingTwoValuePatterns)
    if (pattern.row == row) return pattern.letters;
  return nullptr;
}

const char* ThreeValueLetters(int32_t column, int32_t row) {
  for (const SailingThreeValuePattern& pattern : kSailingThreeValuePatterns)
    if (pattern.column == column && pattern.row == row) return pattern.letters;
  return nullptr;
}

uint8_t AtlasPixel(const AtlasValues& v, int32_t x, int32_t y) {
  int32_t column = x / 16, row = y / 16, sector = SailingTileRingSector(x % 16, y % 16);
  if (v.g != 0 && column >= 7) {
    const char* letters = ThreeValueLetters(column, row);
    if (letters == nullptr) return Tone(v.h, x, y);
    char letter = letters[sector];
    return Tone(letter == 'G' ? v.g : letter == 'H' ? v.h : v.i, x, y);
  }
  const char* letters = TwoValueLetters(row);
  return Tone(letters != nullptr && letters[sector] == 'Q' ? v.q : v.p, x, y);
}

constexpr int32_t kAtlasRows = 68;

bool WriteAtlases(const fs::path& root) {
  for (int32_t atlas = 0; atlas < kTerrainAtlasCount; ++atlas) {
    AtlasValues values = ValuesOf(atlas);
    int32_t columns = values.g != 0 ? 9 : 4;
    BmpSpec spec = SailingTileAtlasSpec(columns, kAtlasRows, [&](int32_t x, int32_t y) { return AtlasPixel(values, x, y); });
    if (!WriteDemoFile(root / "gfx" / "ss" / "tiles" / (std::string(kAtlasNames[atlas]) + ".bmp"), WriteBmp(spec)))
      return false;
  }
  return true;
}

// The sea band of the demo palette (16 to 75), its lighter half in waves.
uint8_t WaterTexel(int32_t x, int32_t y) { return static_cast<uint8_t>(46 + (x + 2 * y + (x / 16) * 3) % 28); }

// Each band of the demo palette (greys 0-15, then four bands of 60) keeps
// its band, scaled toward its first entry by shade / 255; white stays.
uint8_t Faded(int32_t colour, int32_t shade) {
  if (colour == 255) return 255;
  int32_t first = colour < 16 ? 0 : 16 + (colour - 16) / 60 * 60;
  return static_cast<uint8_t>(first + (colour - first) * shade / 255);
}

}  // namespace

bool WriteDemoSailingTerrain(const fs::path& root) {
  return WriteAtlases(root) &&
         WriteDemoFile(root / "gfx" / "watertextures.bmp",
                       WriteBmp(SailingBitmapSpec(kSailingWaterTextureWidth, kSailingWaterTextureRows, WaterTexel))) &&
         WriteDemoFile(root / "data" / "fade.dat", WriteSailingFadeTable(Faded));
}
