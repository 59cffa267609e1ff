#include "runtime/asset_packs.h"

#include <gtest/gtest.h>

#include <string>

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
