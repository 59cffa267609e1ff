// The town surface byte ahead of a unit: the point d world units along its
// heading, one surface pixel per 128 x 128 world units from the surface's
// origin; open ground off the surface or while it has no pixels.
#include <gtest/gtest.h>

#include <vector>

#include "shell/heading_tables.h"
#include "shell/image_vars.h"
#include "town/image_vars.h"

namespace {

class HeadingProbe : public ::testing::Test {
 protected:
  void SetUp() override {
    if (g_sinCosineTable == nullptr) g_sinCosineTable = LoadOriginalSinCosineTable("none");
    pixels_.assign(16 * 16, 0);
    pixels_[3 * 16 + 5] = 63;   // (5, 3)
    pixels_[10 * 16 + 2] = 92;  // (2, 10)
    g_townSurfaceLockDesc.lpSurface = pixels_.data();
    g_townSurfaceLockDesc.dwWidth = g_townSurfaceLockDesc.dwHeight = 16;
    g_townSurfaceLockDesc.lPitch = 16;
    g_townDrawOriginX = 1000;
    g_townDrawOriginY = 2000;
  }
  void TearDown() override {
    g_townSurfaceLockDesc = DDSURFACEDESC2{};
    g_townDrawOriginX = g_townDrawOriginY = 0;
  }
  std::vector<uint8_t> pixels_;
};

}  // namespace

TEST_F(HeadingProbe, ReadsThePixelAheadOfTheUnit) {
  struct Case {
    uint8_t want;
    int32_t x, y;
    uint8_t heading;
    int32_t d;
  } cases[] = {
      {63, 1000 + 5 * 128 + 10, 2000 + 3 * 128 + 10, 0, 0},          // where it stands
      {63, 1000 + 2 * 128 + 10, 2000 + 3 * 128 + 10, 64, 3 * 128},   // three cells toward larger x
      {92, 1000 + 2 * 128 + 10, 2000 + 3 * 128 + 10, 128, 7 * 128},  // seven cells down
      {0, 1000 + 2 * 128 + 10, 2000 + 3 * 128 + 10, 128, 6 * 128},
      {0, 1000 + 10, 2000 + 3 * 128, 192, 1000},  // left of the origin: off the surface
      {0, 1000 + 10, 2000 + 10, 128, 100000},     // past the bottom
  };
  for (const Case& c : cases) {
    OriginalUnit unit{};
    unit.header.x = static_cast<uint32_t>(c.x);
    unit.header.y = static_cast<uint32_t>(c.y);
    unit.header.heading = c.heading;
    EXPECT_EQ(ProbeOriginalUnitHeadingPixel(&unit, c.d), c.want) << +c.heading << " " << c.d;
  }
  g_townSurfaceLockDesc = DDSURFACEDESC2{};
  OriginalUnit unit{};
  unit.header.x = 1000 + 5 * 128;
  unit.header.y = 2000 + 3 * 128;
  EXPECT_EQ(ProbeOriginalUnitHeadingPixel(&unit, 0), 0);  // nothing cached: open ground
}
