// The route: the make_demo_data binary writes a tree, and each demo town's
// object file and every outline it needs load through the town readers
// from that tree.
#include <gtest/gtest.h>
#include <unistd.h>

#include <string>

#include "demo_town.h"
#include "demo_world.h"
#include "fixtures/process_runner.h"
#include "runtime/path_map.h"
#include "terrain/map_bits.h"
#include "town/town_data_files.h"
#include "town/town_detail_vectors.h"
#include "world/image_vars.h"

TEST(DemoTownTree, TheWrittenTreesTownsLoadThroughTheReaders) {
  ProcessOptions options;
  options.directory = MakeTempDirectory();
  options.arguments = {"tree"};
  ProcessResult result = RunProcess(SM_MAKE_DEMO_DATA_PATH, options);
  ASSERT_TRUE(result.exited);
  ASSERT_EQ(result.exitCode, 0) << result.standardError;
  char back[4096];
  ASSERT_NE(getcwd(back, sizeof back), nullptr);
  ASSERT_EQ(chdir((options.directory + "/tree").c_str()), 0);
  PathMapReset();
  for (const DemoTown& town : TheDemoWorld().towns) {
    std::string path = std::string("Data/TownData/") + g_townNames[town.town] + "_1625.sf4";
    TownRecordArray holder{};
    LoadOriginalTownObjectFile(path.c_str(), &holder);
    EXPECT_EQ(holder.count, static_cast<int32_t>(DemoTownObjects(town.town).size())) << path;
    EXPECT_GT(holder.count, 0) << path;
    ReleaseOriginalTownObjectFileRecords(&holder);
  }
  for (const std::filesystem::path& path : DemoTownOutlinePaths()) {
    MapBitsChunk chunk{};
    EXPECT_EQ(LoadOriginalTownDetailVectorFile(path.c_str(), &chunk), 1) << path;
    ReleaseMapBitsChunk(&chunk);
  }
  ASSERT_EQ(chdir(back), 0);
  PathMapReset();
}
