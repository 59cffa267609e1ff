// The demo tree's towns through the town readers: each demo town's object
// file loads with its main building, treasury and the rest of a small town
// standing in every start year, every outline its kinds need loads with a
// wall box, and their art and land graphs load.
#include "demo_town.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "demo_world.h"
#include "fixtures/scratch_tree.h"
#include "terrain/map_bits.h"
#include "town/town_buildings.h"
#include "town/town_data_files.h"
#include "town/town_detail_vectors.h"
#include "town/town_scene.h"
#include "gfx/animation_bundle.h"
#include "gfx/sprite_bundle.h"
#include "ships/navigation_nodes.h"
#include "world/image_vars.h"

TEST(DemoTown, EveryDemoTownsObjectsLoadAndStandInEveryStartYear) {
  ScratchTree tree;
  ASSERT_TRUE(WriteDemoTown("."));
  // Governor, church, barracks, three houses, treasury, turret, wall, tree,
  // bush, rock.
  const std::set<int> wanted = {kGovernorKind, kChurchKind, 1, 12, 13, 14, 16, kGunTurretKind, 45, 140, 128, 110};
  for (const DemoTown& town : TheDemoWorld().towns) {
    std::string path = std::string("data/towndata/") + g_townNames[town.town] + "_1625.sf4";
    TownRecordArray holder{};
    LoadOriginalTownObjectFile(path.c_str(), &holder);
    ASSERT_GT(holder.count, 0) << path;
    std::set<int> kinds;
    int mains = 0, treasuries = 0;
    for (int32_t i = 0; i < holder.count; ++i) {
      const TownObjectRecord& r = reinterpret_cast<const TownObjectRecord*>(holder.records)[i];
      kinds.insert(r.kind);
      mains += (r.objectFlags & kTownObjectMainBuilding) != 0;
      treasuries += (r.objectFlags & kTownObjectTreasury) != 0;
      EXPECT_EQ(r.ownerTown, town.town) << path;
      EXPECT_TRUE(DemoPointIsLand(r.x, r.y)) << path << " object " << i;
      for (int year : {1625, 1660, 1695}) EXPECT_TRUE(r.firstYear <= year && year < r.lastYear) << path << " " << year;
    }
    EXPECT_EQ(kinds, wanted) << path;
    EXPECT_EQ(mains, 1) << path;
    EXPECT_EQ(treasuries, 1) << path;
    ReleaseOriginalTownObjectFileRecords(&holder);
  }
}

TEST(DemoTown, EveryOutlineTheTownsNeedLoadsWithAWallBox) {
  ScratchTree tree;
  ASSERT_TRUE(WriteDemoTown("."));
  std::vector<std::filesystem::path> paths = DemoTownOutlinePaths();
  EXPECT_EQ(paths.size(), 10u + 8u);  // the kinds without nations, then four nations' churches and governors
  for (const std::filesystem::path& path : paths) {
    MapBitsChunk chunk{};
    EXPECT_EQ(LoadOriginalTownDetailVectorFile(path.c_str(), &chunk), 1) << path;
    EXPECT_GT(chunk.polygonCount, 0) << path;
    EXPECT_EQ(chunk.bounds[0], 0) << path;
    EXPECT_GT(chunk.bounds[2], 0) << path;
    ReleaseMapBitsChunk(&chunk);
  }
}

// The art the towns' kinds need is where the town scene's art list looks
// for it, and loads with an animation for each of the eight directions;
// each town's land graph loads with a node for each of its objects.
TEST(DemoTown, TheArtAndLandGraphsTheScenesNeedLoad) {
  ScratchTree tree;
  ASSERT_TRUE(WriteDemoTown("."));
  PrepareOriginalTownArtList();
  std::set<std::string> listed;
  for (uint32_t slot = 0; slot < kTownArtSlots; ++slot)
    if (const char* path = OriginalTownArtPath(slot)) listed.insert(path);
  for (const std::filesystem::path& path : DemoTownArtPaths()) {
    EXPECT_EQ(listed.count(path.string()), 1u) << path;
    SpriteBundle* sprites = LoadSpriteBundle(path.c_str(), 1);
    ASSERT_NE(sprites, nullptr) << path;
    std::filesystem::path animations = path;
    animations.replace_extension(".AnB");
    AnimationBundle* bundle = LoadAnimationBundle(animations.c_str(), sprites);
    ASSERT_NE(bundle, nullptr) << animations;
    EXPECT_EQ(bundle->animationCount, 8u) << animations;
    ReleaseAnimationBundle(bundle);
    ReleaseSpriteBundle(sprites);
  }
  for (const DemoTown& town : TheDemoWorld().towns) {
    std::string path = std::string("Data/NR/") + g_townNames[town.town] + "_1625.nf";
    uint32_t count = 0;
    void* grid = nullptr;
    OriginalNavigationNode* nodes = LoadOriginalNavigationNodes(path.c_str(), &count, &grid);
    ASSERT_NE(nodes, nullptr) << path;
    EXPECT_EQ(count, DemoTownObjects(town.town).size() + 1) << path;
    ReleaseOriginalNavigationNodes(&nodes, &count, &grid);
  }
}
