// Block 10: the map state block round-trips its 104 bytes, and a restore
// sets the town indexes that lie outside the town and beach tables to -1.
#include "screens/sea/caribbean_map_state.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "fixtures/map_state_writer.h"
#include "runtime/image_vars.h"
#include "screens/sea/image_vars.h"
#include "world/image_vars.h"

namespace {

class MapState : public ::testing::Test {
 protected:
  void TearDown() override {
    memset(og_block_g_mapAlertMode, 0, sizeof og_block_g_mapAlertMode);
    g_beachSiteCount = 0;
  }
};

TEST_F(MapState, TheBlockRoundTripsItsBytesInTheirPlaces) {
  std::vector<uint8_t> bytes(kMapStateBlockSize);
  for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<uint8_t>(i * 7 + 1);
  // Indexes the restore accepts: a town, a town treasure, a beach treasure.
  int16_t town = 30;
  int32_t treasure = 85 + 40, beach = 170 + 2;
  memcpy(&bytes[18], &town, 2), memcpy(&bytes[20], &treasure, 4), memcpy(&bytes[24], &beach, 4);
  g_beachSiteCount = 3;
  ASSERT_EQ(RestoreOriginalCaribbeanMapState(bytes.data()), 1);
  EXPECT_EQ(g_mapAlertMode, 0x0801);
  EXPECT_EQ(g_mapSelectedTown, 30);
  EXPECT_EQ(g_hoveredTownIndex, 172);
  float food = 0;
  memcpy(&food, &bytes[80], 4);
  EXPECT_EQ(g_fleetFoodSupplyNeed, food);
  std::vector<uint8_t> out(kMapStateBlockSize);
  SaveOriginalCaribbeanMapState(out.data());
  EXPECT_EQ(out, bytes);
  EXPECT_EQ(RestoreOriginalCaribbeanMapState(nullptr), 0);
}

TEST_F(MapState, IndexesOutsideTheTablesComeBackAsMinusOne) {
  struct Case {
    int32_t index;
    bool kept;
  };
  const Case cases[] = {{-1, true},  {0, true},    {84, true},  {169, true},
                        {170, true}, {171, false}, {-2, false}, {5000, false}};
  g_beachSiteCount = 1;
  for (const Case& c : cases) {
    MapStateBlock block;
    block.selectedTown = static_cast<int16_t>(c.index);
    block.selectedIndex = block.hoveredTownIndex = c.index;
    std::vector<uint8_t> bytes = WriteMapStateBlock(block);
    ASSERT_EQ(bytes.size(), kMapStateBlockSize);
    RestoreOriginalCaribbeanMapState(bytes.data());
    int32_t want = c.kept ? c.index : -1;
    EXPECT_EQ(g_mapSelectedTown, static_cast<int16_t>(want)) << c.index;
    EXPECT_EQ(g_mapSelectedIndex, want) << c.index;
    EXPECT_EQ(g_hoveredTownIndex, want) << c.index;
  }
}

}  // namespace
