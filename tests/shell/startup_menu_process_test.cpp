// The real binary's main menu on the demo tree, headless and recorded so
// that frames are dumped: once the menu has faded in, every dumped colour
// of the main menu panel (its frame from the template sprites) and of the
// backdrop's version text is a colour of the game palette, and their
// palette indices equal the golden images.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "fixtures/process_runner.h"
#include "gfx/golden_image.h"
#include "platform/display_chain_fixture.h"
#include "recorded_demo_run.h"

namespace {

struct Region {
  const char* golden;
  int left, top, right, bottom;  // inclusive
};
// The main menu panel and the version text's corner of the backdrop.
constexpr Region kRegions[] = {{"startup_main_menu", 300, 180, 499, 419}, {"startup_version", 700, 0, 799, 50}};
// The pointer rests at the display's centre, over the panel: its picture is
// the cursor's art, not the menu's, and is left out (index 255 in the image).
constexpr Region kPointer = {"pointer", 384, 284, 431, 331};

bool UnderPointer(int x, int y) {
  return x >= kPointer.left && x <= kPointer.right && y >= kPointer.top && y <= kPointer.bottom;
}

// The game's palette as the start-up load makes it: the file's entries with
// 0 black and 255 white; a colour names its lowest index.
std::map<uint32_t, uint8_t> GamePalette(const std::string& tree) {
  std::string bytes = ReadTextFile(tree + "/data/Palette.DAT");
  std::map<uint32_t, uint8_t> indices;
  for (int i = 255; i >= 0; --i) {
    size_t at = 4 * static_cast<size_t>(i);
    uint32_t rgb = at + 2 < bytes.size() ? static_cast<uint8_t>(bytes[at]) << 16 |
                                               static_cast<uint8_t>(bytes[at + 1]) << 8 |
                                               static_cast<uint8_t>(bytes[at + 2])
                                         : 0;
    if (i == 0) rgb = 0;
    if (i == 255) rgb = 0xffffff;
    indices[rgb] = static_cast<uint8_t>(i);
  }
  return indices;
}

}  // namespace

TEST(StartupMenuProcess, TheFadedInMainMenuMatchesItsGoldenImages) {
  // The last dump: the menu has long faded in by then. Nine seconds leave a
  // sanitizer build on a loaded machine time to reach frame 60.
  RecordedDemoRun run = RunRecordedDemoGame("9000", "60");
  if (HasFailure()) return;
  std::string dump = run.lastDump;
  ASSERT_FALSE(dump.empty()) << "no frame was dumped";
  std::vector<uint8_t> bmp = ReadDumpBytes(dump);
  ASSERT_EQ(bmp.size(), 54u + 2400u * 600u) << dump;
  std::map<uint32_t, uint8_t> palette = GamePalette(run.tree);
  for (const Region& r : kRegions) {
    std::vector<uint8_t> indices;
    int foreign = 0;
    for (int y = r.top; y <= r.bottom; ++y)
      for (int x = r.left; x <= r.right; ++x) {
        if (UnderPointer(x, y)) {
          indices.push_back(255);
          continue;
        }
        auto found = palette.find(DumpPixelAt(bmp, x, y));
        if (found == palette.end() && foreign++ < 8)
          ADD_FAILURE() << r.golden << ": (" << x << "," << y << ") is no colour of the game palette";
        indices.push_back(found != palette.end() ? found->second : 0);
      }
    if (foreign == 0) ExpectGoldenImage(r.golden, r.right - r.left + 1, r.bottom - r.top + 1, indices);
  }
}
