#include "demo_map.h"

#include <cmath>
#include <string>
#include <vector>

#include "demo_file.h"
#include "demo_world.h"
#include "fixtures/anb_writer.h"
#include "fixtures/demo_map_controls.h"
#include "fixtures/font_table_writer.h"
#include "fixtures/glyph_font_writer.h"
#include "fixtures/qxt_controls.h"
#include "fixtures/qxt_writer.h"
#include "fixtures/riff_writer.h"
#include "fixtures/sprite_bundle_writer.h"

namespace fs = std::filesystem;
using namespace qxt_controls;

namespace {

// Palette indices of the demo palette (demo_graphics.cpp): sea blues from
// 16, sand from 76, wood from 136, greens from 196.
constexpr uint8_t kDeepSea = 30, kShallowSea = 44, kSand = 100, kGreen = 214, kWood = 150, kRed = 170;
constexpr uint8_t kPale = 130, kDark = 3;
constexpr uint32_t kStatic = 0x2000;
const GlyphFontShape kMapFont{120, 7};

// The island's sand coast one pixel wide around its green inland.
std::vector<uint8_t> MapPicture(int32_t width, int32_t height, int32_t scaleX, int32_t scaleY) {
  std::vector<uint8_t> pixels(static_cast<size_t>(width) * height);
  auto land = [&](int32_t px, int32_t py) {
    return DemoPointIsLand(int64_t{px} * scaleX + scaleX / 2, int64_t{py} * scaleY + scaleY / 2);
  };
  for (int32_t y = 0; y < height; ++y)
    for (int32_t x = 0; x < width; ++x) {
      uint8_t p = (x / 40 + y / 40) % 2 ? kDeepSea : kShallowSea;
      if (land(x, y)) p = land(x - 1, y) && land(x + 1, y) && land(x, y - 1) && land(x, y + 1) ? kGreen : kSand;
      pixels[static_cast<size_t>(y) * width + x] = p;
    }
  return pixels;
}

SpbEntry Atlas(const std::string& name, int32_t width, int32_t height, std::vector<uint8_t> pixels) {
  SpbEntry e;
  e.name = name;
  e.atlasRowBytes = static_cast<uint32_t>(width);
  e.atlasRows = static_cast<uint32_t>(height);
  e.atlas = std::move(pixels);
  e.frames.push_back({0, 0, width, height});
  return e;
}

// A filled box with a dark rim; -1 pixels are transparent.
std::vector<std::vector<int>> Box(int w, int h, int colour, bool round = false) {
  std::vector<std::vector<int>> rows(static_cast<size_t>(h), std::vector<int>(static_cast<size_t>(w), colour));
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      bool rim = x == 0 || y == 0 || x == w - 1 || y == h - 1;
      bool corner = round && (x == 0 || x == w - 1) && (y == 0 || y == h - 1);
      rows[y][x] = corner ? -1 : rim ? kDark : colour;
    }
  return rows;
}

SpbEntry RleEntry(const std::string& name, const std::vector<std::vector<std::vector<int>>>& frames) {
  SpbEntry e;
  e.name = name;
  e.rle = true;
  for (const auto& rows : frames) {
    e.frames.push_back({0, 0, static_cast<int32_t>(rows[0].size()), static_cast<int32_t>(rows.size())});
    e.streams.push_back(EncodeRleFrame(rows));
  }
  return e;
}

SpbEntry Boxes(const std::string& name, int count, int w, int h, int firstColour, int step) {
  std::vector<std::vector<std::vector<int>>> frames;
  for (int i = 0; i < count; ++i) frames.push_back(Box(w, h, firstColour + step * i, true));
  return RleEntry(name, frames);
}

// An arrow from the centre along the direction step (0 north to 8 south,
// through east) whose shaft grows with the strength.
std::vector<std::vector<int>> Arrow(int row, int strength) {
  constexpr int kSize = 11;
  std::vector<std::vector<int>> px(kSize, std::vector<int>(kSize, -1));
  double angle = row * 3.14159265358979 / 8;
  for (int t = 0; t <= 1 + strength / 2; ++t) {
    int x = 5 + static_cast<int>(std::lround(t * std::sin(angle)));
    int y = 5 - static_cast<int>(std::lround(t * std::cos(angle)));
    px[y][x] = kPale;
  }
  px[5][5] = kDark;
  return px;
}

SpbEntry WindArrows() {
  std::vector<std::vector<std::vector<int>>> frames;
  for (int row = 0; row < 9; ++row)
    for (int s = 0; s < 10; ++s) frames.push_back(Arrow(row, s));
  return RleEntry("wind", frames);
}

// A small key: a town, a treasure and the route's colour on sand.
SpbEntry Legend() {
  std::vector<std::vector<int>> rows = Box(40, 30, kSand + 20);
  for (int y = 4; y < 9; ++y)
    for (int x = 4; x < 9; ++x) rows[y][x] = kRed;
  for (int y = 13; y < 18; ++y)
    for (int x = 4; x < 9; ++x) rows[y][x] = kSand + 30;
  for (int x = 4; x < 20; ++x) rows[24][x] = 56;
  return RleEntry("legend", {rows});
}

SpbBundle MapSprites() {
  SpbBundle bundle;
  bundle.entries.resize(48);
  for (size_t i = 0; i < bundle.entries.size(); ++i) bundle.entries[i] = Boxes("spare" + std::to_string(i), 1, 4, 4, kWood, 0);
  // Filter looks: entry A (state 0) and B (states 1, 2) of each group.
  for (int entry = 6; entry <= 17; ++entry) bundle.entries[entry] = Boxes("filter", 14, 58, 20, entry < 12 ? kWood : kSand, 2);
  bundle.entries[18] = Atlas("map", 721, 481, MapPicture(721, 481, 340859, 340623));
  bundle.entries[19] = Atlas("zoomed", 1582, 1056, MapPicture(1582, 1056, 155347, 155151));
  bundle.entries[20] = Boxes("flag", 1, 57, 16, kSand, 0);
  // Towns: normal, matching the filters, highlighted, destination.
  bundle.entries[22] = RleEntry("town", {Box(7, 7, kRed), Box(7, 7, kGreen + 30), Box(7, 7, kPale), Box(7, 7, kWood + 40)});
  bundle.entries[33] = RleEntry("treasure", {Box(6, 6, kSand + 30), Box(6, 6, kPale)});
  bundle.entries[34] = WindArrows();
  bundle.entries[42] = Boxes("bars", 4, 16, 64, kSand, 10);
  bundle.entries[43] = RleEntry("flagship", {Box(9, 9, kPale, true), Box(9, 9, kWood, true)});
  bundle.entries[44] = Boxes("crew", 1, 16, 64, kRed, 0);
  bundle.entries[46] = RleEntry("town9", {Box(8, 8, kRed), Box(8, 8, kGreen + 30), Box(8, 8, kPale), Box(8, 8, kWood + 40)});
  bundle.entries[47] = Legend();
  return bundle;
}

// Entry 0: a ship icon per ship type; entry 1: the five flags.
SpbBundle AnimationSprites() {
  SpbBundle bundle;
  std::vector<std::vector<std::vector<int>>> icons;
  for (int type = 0; type < 7; ++type) {
    icons.push_back(Box(9, 9, kWood + 5 * type, true));
    icons.push_back(Box(9, 9, kPale, true));
  }
  bundle.entries.push_back(RleEntry("icons", icons));
  std::vector<std::vector<std::vector<int>>> flags;
  for (int nation = 0; nation < 5; ++nation) flags.push_back(Box(57, 16, kRed + 6 * nation));
  bundle.entries.push_back(RleEntry("flags", flags));
  return bundle;
}

// Animations 0-6: a ship type's icon (step 0) and its selected icon (step
// 1); 6 to 10 the flags, one step each (6 serves both).
std::vector<uint8_t> MapAnimations() {
  std::vector<AnbAnimation> animations;
  for (uint16_t type = 0; type < 6; ++type) {
    AnbAnimation a;
    a.steps = {{1, 0, {{0, static_cast<uint16_t>(2 * type), -4, -4, 0}}},
               {1, 0, {{0, static_cast<uint16_t>(2 * type + 1), -4, -4, 0}}}};
    animations.push_back(a);
  }
  for (uint16_t nation = 0; nation < 5; ++nation) {
    AnbAnimation a;
    a.flags = 0x2;  // looping
    a.steps = {{4, 0, {{1, nation, 0, 0, 0}}}};
    animations.push_back(a);
  }
  return WriteAnimationBundle(LayOutAnimations(animations), static_cast<uint32_t>(animations.size()));
}

QxtControl At(int32_t id, demo_map::Rect r, QxtControl c) {
  c.id = id;
  c.left = r.left, c.top = r.top, c.right = r.right, c.bottom = r.bottom;
  return c;
}

QxtControl MapButton(int32_t id, demo_map::Rect r) {
  QxtControl c = Button(id, r.left, r.top, r.right, r.bottom);
  c.flags = kButton | Font(0);
  return c;
}

QxtControl Plain(int32_t id, demo_map::Rect r) { return At(id, r, QxtControl{}); }

std::vector<QxtControl> MainControls() {
  using namespace demo_map;
  std::vector<QxtControl> c;
  c.push_back(Colour(900, 0, 0, -1, -1, kWood, kStatic));
  c.push_back(Plain(999, kViewport));
  QxtControl picture = Plain(1000, kViewport);
  for (uint8_t& kind : picture.kinds) kind = 6;
  picture.flags = kStatic;
  c.push_back(picture);
  for (int32_t i = 0; i < 10; ++i) c.push_back(MapButton(kColumnButtons[i], ColumnButton(i)));
  for (int32_t i = 0; i < 6; ++i) c.push_back(MapButton(3000 + i, AlertButton(i)));
  for (int32_t i = 0; i < 5; ++i) {
    QxtControl flag = MapButton(4000 + i, FlagButton(i));
    flag.kinds[0] = 1, flag.refs[0] = QxtFrameRef(20, 0);
    c.push_back(flag);
  }
  for (int32_t i = 0; i < 6; ++i) {
    c.push_back(MapButton(kFilterButtons[i], FilterButton(i)));
    for (int32_t j = 1; j <= kFilterChoiceCounts[i]; ++j)
      c.push_back(MapButton(kFilterButtons[i] + j, FilterChoice(i, j)));
  }
  c.push_back(MapButton(87, kStartVoyage));
  c.push_back(MapButton(88, kStop));
  for (int32_t k = 0; k < 5; ++k) {
    QxtControl bar = Plain(90 + k, Bar(k));
    for (uint8_t& kind : bar.kinds) kind = 6;
    c.push_back(bar);
    c.push_back(Plain(190 + k, BarLabel(k)));
  }
  c.push_back(Plain(86, kAdviser));
  QxtControl date = Plain(1001, kDate);
  date.flags = kStatic | kCentred;
  c.push_back(date);
  return c;
}

// A small centred panel with a caption and two buttons.
std::vector<QxtControl> PanelControls() {
  return {Colour(1, 0, 0, -1, -1, kPanelColour, kStatic), Text(0, 8, 8, 191, 40, kCentred | kWrap),
          MapButton(2, {20, 60, 90, 79}), MapButton(3, {110, 60, 180, 79})};
}

QxtLayout MapLayout() {
  QxtLayout layout;
  AddWindow(&layout, "MainBackDrop", 0, 0, 0, 799, 599, MainControls());
  for (const char* name : {"FindTown", "TownInfo", "TownName", "OnArrival", "OnArrival2", "DockWarning",
                           "ShipsInDock", "LeavingConfirm"})
    AddWindow(&layout, name, 0, 300, 250, 499, 349, PanelControls());
  return layout;
}

std::vector<uint8_t> MapFontTable() {
  std::vector<FstStyle> styles(3);
  for (FstStyle& s : styles) s.colour1 = 0x00ffffff;
  return WriteFontTable(styles);
}

std::vector<uint8_t> SilentSound() {
  WavSpec spec;
  spec.samples.assign(441, 0x80);
  return WavFile(spec);
}

}  // namespace

bool WriteDemoMap(const fs::path& root) {
  fs::path ms2 = root / "gfx" / "ms2";
  SpbBundle fonts;
  fonts.entries.push_back(GlyphFontEntry(kMapFont, "small"));
  bool ok = WriteDemoFile(ms2 / "fonts.spb", WriteSpriteBundle(fonts)) &&
            WriteDemoFile(ms2 / "ms.fst", MapFontTable()) &&
            WriteDemoFile(ms2 / "ms2.spb", WriteSpriteBundle(MapSprites())) &&
            WriteDemoFile(ms2 / "ms2Animation.spb", WriteSpriteBundle(AnimationSprites())) &&
            WriteDemoFile(ms2 / "ms2Animation.anb", MapAnimations()) &&
            WriteDemoFile(ms2 / "ms2.qxt", WriteQxtLayout(MapLayout()));
  for (const char* sound : {"Audio/Effects/Coins3.wav", "Audio/Ambient/Sails1.wav", "Audio/Ambient/Sails2.wav",
                            "Audio/Ambient/Sails3.wav", "Audio/Music/!tallshi.wav"})
    ok = ok && WriteDemoFile(root / sound, SilentSound());
  return ok;
}
