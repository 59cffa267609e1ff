#include "runtime/asset_packs.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <string>

#include "fixtures/asset_pack_files.h"
#include "fixtures/process_runner.h"

TEST(AssetPacks, KeysUseSlashesAndLowerCaseOnly) {
  struct Case {
    const char* path;
    const char* key;
  } cases[] = {
      {"Audio\\Music\\Theme.WAV", "audio/music/theme.wav"},
      {"gfx/VS/vs.QXT", "gfx/vs/vs.qxt"},
      {"./Ä\\ünchanged_[]~", "./Ä/ünchanged_[]~"},  // only A to Z and backslashes change
  };
  for (const Case& c : cases) {
    char key[kAssetPathSize];
    ASSERT_TRUE(NormalizeKey(c.path, key, sizeof key)) << c.path;
    EXPECT_STREQ(key, c.key);
  }
  std::string tooLong(kAssetPathSize, 'a');
  char key[kAssetPathSize];
  EXPECT_FALSE(NormalizeKey(tooLong.c_str(), key, sizeof key));
}

TEST(AssetPacks, ThisEditionMountsNothingAndResolvesNothing) {
  EXPECT_EQ(AssetPacksMounted(), 0);
  EXPECT_STREQ(AssetPackList(), "");
  char out[kAssetPathSize] = "unchanged";
  EXPECT_EQ(AssetPackResolve("Audio\\Music\\Theme.wav", out, sizeof out), 0);
  EXPECT_EQ(AssetPackFind("audio/music/theme.wav", out, sizeof out), 0);
  const char* candidates[] = {"a.png", "b.png", "c.png", "d.png"};
  int index = -1;
  EXPECT_EQ(AssetPackFindCandidate(candidates, 3, out, sizeof out, &index), 0);
  EXPECT_EQ(AssetPackFindCandidate(candidates, 4, out, sizeof out, &index), 0);
  EXPECT_EQ(index, -1);
  EXPECT_STREQ(out, "unchanged");
}

TEST(AssetPacks, TheTestSeamMountsDirectoriesAsTheIndexDescribesThem) {
  std::string root = MakeTempDirectory();
  ASSERT_TRUE(WriteAssetPackFiles(root + "/first", {{"Gfx/SU/B.png", {'1'}}, {"gfx/a.png", {'2'}}}));
  ASSERT_TRUE(WriteAssetPackFiles(root + "/second", {{"gfx/a.png", {'3'}}, {"gfx/c.png", {'4'}}}));
  ASSERT_TRUE(WriteAssetPackFiles(root + "/outside", {{"secret.png", {'5'}}}));
  ASSERT_EQ(symlink((root + "/outside/secret.png").c_str(), (root + "/second/linked.png").c_str()), 0);
  ASSERT_EQ(symlink((root + "/outside").c_str(), (root + "/second/folder").c_str()), 0);
  std::string first = root + "/first", second = root + "/second";
  const char* directories[] = {first.c_str(), second.c_str()};
  ASSERT_EQ(AssetPacksMountForTests(directories, 2), 2u);
  EXPECT_EQ(AssetPacksMounted(), 1);
  EXPECT_STREQ(AssetPackList(), "first,second");
  ASSERT_EQ(g_packs[0].entryCount, 2u);
  EXPECT_STREQ(g_packs[0].entries[0].key, "gfx/a.png");
  EXPECT_STREQ(g_packs[0].entries[1].key, "gfx/su/b.png");
  EXPECT_STREQ(g_packs[0].entries[1].path, "Gfx/SU/B.png");
  EXPECT_EQ(g_packs[1].entryCount, 2u);  // links are not followed
  char out[kAssetPathSize];
  ASSERT_EQ(AssetPackFind("GFX\\su\\b.png", out, sizeof out), 1);
  EXPECT_EQ(std::string(out), first + "\\Gfx/SU/B.png");
  const char* candidates[] = {"gfx/c.png", "gfx/a.png"};
  int index = -1;
  ASSERT_EQ(AssetPackFindCandidate(candidates, 2, out, sizeof out, &index), 1);
  EXPECT_EQ(std::string(out), first + "\\gfx/a.png");  // the first pack wins over the first candidate
  EXPECT_EQ(index, 1);
  EXPECT_EQ(AssetPackFind("linked.png", out, sizeof out), 0);
  EXPECT_EQ(AssetPackFind("folder/secret.png", out, sizeof out), 0);
  AssetPacksUnmountForTests();
  EXPECT_EQ(AssetPacksMounted(), 0);
  EXPECT_STREQ(AssetPackList(), "");
}
