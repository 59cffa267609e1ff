#include "demo_sailing_view.h"

#include <vector>

#include "demo_file.h"
#include "demo_world.h"
#include "fixtures/econ_table_writer.h"
#include "fixtures/map_files.h"
#include "fixtures/sailing_view_files.h"

namespace fs = std::filesystem;

namespace {

constexpr uint8_t kMountainKind = 0x02, kTownIconKind = 0x10;

// Each island's mountain at the mean of its corners.
std::vector<BeachSiteEntry> Mountains() {
  std::vector<BeachSiteEntry> mountains;
  int32_t number = 0;
  for (const DemoIsland& island : TheDemoWorld().islands) {
    int64_t x = 0, y = 0;
    for (const DemoPoint& p : island.outline) x += p.x, y += p.y;
    auto n = static_cast<int64_t>(island.outline.size());
    auto frame = static_cast<uint16_t>(number % demo_sailing::kSceneryPictures);
    mountains.push_back({static_cast<int32_t>(x / n), static_cast<int32_t>(y / n), number++, frame, kMountainKind});
  }
  return mountains;
}

std::vector<BeachSiteEntry> TownIcons() {
  std::vector<BeachSiteEntry> icons;
  for (const DemoTown& town : TheDemoWorld().towns)
    icons.push_back({town.position.x, town.position.y, town.town, static_cast<uint16_t>(town.town % 2), kTownIconKind});
  return icons;
}

}  // namespace

bool WriteDemoSailingView(const fs::path& root) {
  fs::path ss = root / "gfx" / "ss";
  bool ok = WriteDemoFile(ss / "ss.spb", WriteSpriteBundle(DemoSailingSprites())) &&
            WriteDemoFile(ss / "flags.spb", WriteSpriteBundle(DemoSailingFlagSprites())) &&
            WriteDemoFile(ss / "flags.anb", DemoSailingFlagAnimations()) &&
            WriteDemoFile(ss / "ships.spb", WriteSpriteBundle(DemoSailingShipSprites())) &&
            WriteDemoFile(ss / "ships.anb", DemoSailingShipAnimations()) &&
            WriteDemoFile(ss / "main.spb", WriteSpriteBundle(DemoSailingMainSprites())) &&
            WriteDemoFile(ss / "main.anb", DemoSailingMainAnimations()) &&
            WriteDemoFile(ss / "mountains.spb", WriteSpriteBundle(DemoSailingScenerySprites(100))) &&
            WriteDemoFile(ss / "mountains.anb", DemoSailingSceneryAnimations()) &&
            WriteDemoFile(ss / "town icons.spb", WriteSpriteBundle(DemoSailingScenerySprites(170))) &&
            WriteDemoFile(ss / "town icons.anb", DemoSailingSceneryAnimations()) &&
            WriteDemoFile(ss / "ss.qxt", WriteQxtLayout(DemoSailingLayout())) &&
            WriteDemoFile(ss / "fonts.spb", WriteSpriteBundle(DemoSailingFonts())) &&
            WriteDemoFile(ss / "ss.fst", DemoSailingFontTable()) &&
            WriteDemoFile(root / "data" / "Mountains.dat", WriteBeachSites(Mountains())) &&
            WriteDemoFile(root / "data" / "Towns.dat", WriteBeachSites(TownIcons()));
  return ok;
}
