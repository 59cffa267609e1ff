#include "demo_map.h"

#include <vector>

#include "demo_file.h"
#include "demo_world.h"
#include "fixtures/map_files.h"

namespace fs = std::filesystem;

namespace {

// The island's sand coast one pixel wide around its green inland.
std::vector<uint8_t> MapPicture(int32_t width, int32_t height, int32_t scaleX, int32_t scaleY) {
  std::vector<uint8_t> pixels(static_cast<size_t>(width) * height);
  auto land = [&](int32_t px, int32_t py) {
    return DemoPointIsLand(int64_t{px} * scaleX + scaleX / 2, int64_t{py} * scaleY + scaleY / 2);
  };
  for (int32_t y = 0; y < height; ++y)
    for (int32_t x = 0; x < width; ++x) {
      uint8_t p = (x / 40 + y / 40) % 2 ? kDemoMapDeepSea : kDemoMapShallowSea;
      if (land(x, y))
        p = land(x - 1, y) && land(x + 1, y) && land(x, y - 1) && land(x, y + 1) ? kDemoMapGreen : kDemoMapSand;
      pixels[static_cast<size_t>(y) * width + x] = p;
    }
  return pixels;
}

}  // namespace

bool WriteDemoMap(const fs::path& root) {
  fs::path ms2 = root / "gfx" / "ms2";
  DemoMapPicture picture{721, 481, MapPicture(721, 481, 340859, 340623)};
  DemoMapPicture zoomed{1582, 1056, MapPicture(1582, 1056, 155347, 155151)};
  bool ok = WriteDemoFile(ms2 / "fonts.spb", WriteSpriteBundle(DemoMapFonts())) &&
            WriteDemoFile(ms2 / "ms.fst", DemoMapFontTable()) &&
            WriteDemoFile(ms2 / "ms2.spb", WriteSpriteBundle(DemoMapSprites(picture, zoomed))) &&
            WriteDemoFile(ms2 / "ms2Animation.spb", WriteSpriteBundle(DemoMapAnimationSprites())) &&
            WriteDemoFile(ms2 / "ms2Animation.anb", DemoMapAnimations()) &&
            WriteDemoFile(ms2 / "ms2.qxt", WriteQxtLayout(DemoMapLayout()));
  return ok;
}
