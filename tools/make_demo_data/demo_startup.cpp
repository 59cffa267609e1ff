#include "demo_startup.h"

#include <string>

#include "demo_file.h"
#include "demo_startup_font.h"
#include "fixtures/sprite_bundle_writer.h"

namespace fs = std::filesystem;

namespace {

// Control flags of the layout toolkit.
constexpr uint32_t kButton = 0x2000 | 0x20000 | 0x20 | 0x80;  // clickable, press-release, centred text
constexpr uint32_t kCentred = 0x20 | 0x80;
constexpr uint32_t kWrap = 0x40000000;
constexpr uint32_t kClientOnly = 0x40000000, kPinnedBottom = 0x400;
constexpr uint32_t Font(uint32_t style) { return style << 24; }

// Palette indices of the demo palette: greys, then sea, sand and wood.
constexpr uint8_t kPanelColour = 12, kButtonColour = 30, kFieldColour = 5, kBackdropColour = 50;

QxtControl Colour(int32_t id, int32_t left, int32_t top, int32_t right, int32_t bottom, uint8_t colour,
                  uint32_t flags = 0) {
  QxtControl c;
  c.id = id;
  c.left = left, c.top = top, c.right = right, c.bottom = bottom;
  for (int i = 0; i < 4; ++i) c.kinds[i] = 5, c.refs[i] = colour;
  c.flags = flags;
  return c;
}

QxtControl Text(int32_t id, int32_t left, int32_t top, int32_t right, int32_t bottom, uint32_t flags = kCentred) {
  QxtControl c;
  c.id = id;
  c.left = left, c.top = top, c.right = right, c.bottom = bottom;
  c.flags = flags | Font(1);
  return c;
}

QxtControl Picture(int32_t id, int32_t left, int32_t top, int32_t right, int32_t bottom, uint16_t entry) {
  QxtControl c;
  c.id = id;
  c.left = left, c.top = top, c.right = right, c.bottom = bottom;
  for (int i = 0; i < 4; ++i) c.kinds[i] = 1, c.refs[i] = QxtFrameRef(entry, 0);
  return c;
}

QxtControl Button(int32_t id, int32_t left, int32_t top, int32_t right, int32_t bottom) {
  QxtControl c = Colour(id, left, top, right, bottom, kButtonColour, kButton | Font(1));
  c.refs[1] = kButtonColour + 2;  // hover
  c.refs[2] = kButtonColour + 4;  // pressed
  return c;
}

// Adds a window over the controls, each a top-level control of its client.
void AddWindow(QxtLayout* layout, const char* name, uint32_t flags, int32_t left, int32_t top, int32_t right,
               int32_t bottom, std::vector<QxtControl> controls) {
  uint32_t first = static_cast<uint32_t>(layout->pool.size());
  layout->windows.push_back({name, "", flags, left, top, right, bottom, right - left + 1, bottom - top + 1, first,
                             static_cast<uint32_t>(controls.size())});
  layout->pool.insert(layout->pool.end(), controls.begin(), controls.end());
}

std::vector<QxtControl> Backdrop() {
  return {Colour(20, 0, 0, -1, -1, kBackdropColour), Picture(1, 300, 40, 499, 119, 8)};
}

std::vector<QxtControl> MainMenu() {
  std::vector<QxtControl> c = {Colour(20, 0, 0, -1, -1, kPanelColour)};
  for (int32_t id = 1; id <= 4; ++id) c.push_back(Button(id, 16, 16 + 52 * (id - 1), 175, 51 + 52 * (id - 1)));
  return c;
}

std::vector<QxtControl> QuitPrompt() {
  return {Colour(20, 0, 0, -1, -1, kPanelColour), Picture(1, 8, 8, 47, 47, 9),
          Text(2, 56, 8, 283, 40, kWrap), Button(3, 56, -32, 135, -8), Button(4, 160, -32, 239, -8)};
}

// Labels and fields of the new game panel, by the ids its handler fills.
std::vector<QxtControl> NewGame() {
  std::vector<QxtControl> c = {Colour(20, 0, 0, -1, -1, kPanelColour)};
  c.push_back(Text(1, 16, 12, 235, 27, 0x80));
  c.push_back(Colour(2, 16, 30, 235, 49, kFieldColour, 0x2000));
  c.push_back(Text(3, 20, 32, 231, 47, 0x80));
  c.push_back(Text(4, 252, 12, 475, 27, 0x80));
  c.push_back(Colour(5, 252, 30, 475, 49, kFieldColour, 0x2000));
  c.push_back(Text(6, 256, 32, 471, 47, 0x80));
  c.push_back(Text(7, 16, 64, 235, 79, 0x80));
  c.push_back(Button(8, 16, 84, 51, 107));
  c.push_back(Text(9, 60, 84, 139, 107));
  c.push_back(Button(10, 148, 84, 183, 107));
  c.push_back(Text(11, 252, 64, 475, 79, 0x80));
  c.push_back(Text(12, 252, 84, 475, 107, 0x80));
  c.push_back(Text(16, 16, 124, 475, 259, kWrap));
  for (int32_t row = 0; row < 6; ++row) {
    int32_t id = 51 + 2 * row, top = 276 + 22 * row;
    c.push_back(Text(id, 16, top, 175, top + 17, 0x80));
    c.push_back(Text(id + 1, 180, top, 259, top + 17, 0x80 | 0x40));
  }
  c.push_back(Button(14, 16, -44, 175, -12));
  c.push_back(Button(15, 316, -44, 475, -12));
  return c;
}

std::vector<QxtControl> Ids(std::vector<int32_t> ids, std::vector<QxtControl> c) {
  int32_t row = 0;
  for (int32_t id : ids) {
    c.push_back(Text(id, 16, 40 + 2 * row, 200, 41 + 2 * row, 0));
    ++row;
  }
  return c;
}

std::vector<int32_t> Range(int32_t first, int32_t last) {
  std::vector<int32_t> ids;
  for (int32_t id = first; id <= last; ++id) ids.push_back(id);
  return ids;
}

std::vector<int32_t> Join(std::vector<int32_t> a, const std::vector<int32_t>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// The panels that only lead back so far: their controls exist, the leave
// button last so that it lies on top.
std::vector<QxtControl> LeavingPanel(std::vector<int32_t> ids, int32_t leave) {
  std::vector<QxtControl> c = Ids(std::move(ids), {Colour(20, 0, 0, -1, -1, kPanelColour)});
  c.push_back(Button(leave, -176, -44, -17, -12));
  return c;
}

// The pictures: flat-coloured frames; entry 8 has four, the backdrop's
// picture being its last.
SpbBundle StartupSprites() {
  SpbBundle bundle;
  for (uint32_t e = 0; e < 10; ++e) {
    SpbEntry entry;
    entry.name = "su" + std::to_string(e);
    uint32_t frames = e == 8 ? 4 : 1;
    uint32_t width = e == 8 ? 200 : 40, height = e == 8 ? 80 : 40;
    entry.atlasRowBytes = width * frames;
    entry.atlasRows = height;
    for (uint32_t y = 0; y < height; ++y)
      for (uint32_t x = 0; x < width * frames; ++x) {
        uint32_t frame = x / width, inner = x % width;
        bool edge = inner < 2 || inner >= width - 2 || y < 2 || y >= height - 2;
        entry.atlas.push_back(static_cast<uint8_t>(edge ? 8 : 136 + 10 * frame + e));
      }
    for (uint32_t f = 0; f < frames; ++f)
      entry.frames.push_back({static_cast<int32_t>(f * width), 0, static_cast<int32_t>(width),
                              static_cast<int32_t>(height)});
    bundle.entries.push_back(entry);
  }
  return bundle;
}

std::vector<uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

}  // namespace

QxtLayout DemoStartupLayout() {
  QxtLayout layout;
  AddWindow(&layout, "Backdrop", kClientOnly | kPinnedBottom, 0, 0, 799, 599, Backdrop());
  AddWindow(&layout, "MainMenu", 0, 300, 180, 499, 419, MainMenu());
  AddWindow(&layout, "NewGame", 0, 150, 40, 649, 559, NewGame());
  AddWindow(&layout, "LoadGame", 0, 200, 100, 599, 499,
            LeavingPanel(Join({1, 2}, Join(Range(5, 18), {99})), 100));
  AddWindow(&layout, "Options", 0, 200, 100, 599, 499, LeavingPanel(Range(3, 22), 99));
  AddWindow(&layout, "StdMessage", 0, 250, 250, 549, 349, QuitPrompt());
  AddWindow(&layout, "HallOfFame", 0, 100, 60, 699, 539, LeavingPanel(Join(Range(1, 7), Range(10, 105)), 99));
  AddWindow(&layout, "Credits", 0, 200, 100, 599, 499, LeavingPanel({1}, 99));
  return layout;
}

bool WriteDemoStartup(const fs::path& root) {
  fs::path su = root / "gfx" / "su";
  SpbBundle fonts;
  fonts.entries = {DemoStartupGlyphEntry("light", 15), DemoStartupGlyphEntry("dark", 2)};
  return WriteDemoFile(su / "su.qxt", WriteQxtLayout(DemoStartupLayout())) &&
         WriteDemoFile(su / "su.spb", WriteSpriteBundle(StartupSprites())) &&
         WriteDemoFile(su / "fonts.spb", WriteSpriteBundle(fonts)) &&
         WriteDemoFile(su / "fonts.fst", DemoStartupFontTable()) &&
         WriteDemoFile(su / "1625.txt", Bytes("The buccaneers of Tortuga are few and the Spanish main is rich.\n")) &&
         WriteDemoFile(su / "1660.txt", Bytes("Port Royal is the wickedest town in the west.\n")) &&
         WriteDemoFile(su / "1695.txt", {});
}
