#include "runtime/path_map.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <string>

#include "fixtures/process_runner.h"
#include "runtime/log.h"

namespace {

// A data tree whose names are spelt in another case than the game writes.
class PathMapTree : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = MakeTempDirectory();
    Make("data");
    Make("data/econ");
    Make("data/Temp");
    Touch("data/econ/x.txt");
    Make("Gfx");
    Touch("Gfx/Both.spb");
    Touch("Gfx/both.SPB");
    strcpy(savedLog_, g_logPath);
    strcpy(g_logPath, (root_ + "/test.log").c_str());
    PathMapReset();
  }
  void TearDown() override { strcpy(g_logPath, savedLog_); }

  void Make(const std::string& relative) { mkdir((root_ + "/" + relative).c_str(), 0755); }
  void Touch(const std::string& relative) { fclose(fopen((root_ + "/" + relative).c_str(), "w")); }

  std::string Map(const std::string& gamePath, int flags = kPathMapPlain) {
    char out[512];
    if (!MapGamePath(gamePath.c_str(), out, sizeof out, flags)) return "<refused>";
    return out;
  }

  std::string root_;
  char savedLog_[kLogPathSize];
};

}  // namespace

TEST_F(PathMapTree, ComponentsMatchIgnoringCaseAndEitherSeparator) {
  struct Case {
    const char* game;
    const char* mapped;
  } cases[] = {
      {"/DATA\\Econ\\x.TXT", "/data/econ/x.txt"},
      {"/data/temp", "/data/Temp"},
      {"/Data/Temp", "/data/Temp"},
      {"/data//econ/./X.txt", "/data/econ/x.txt"},
      {"/Data\\Temp\\12.nrh", "/data/Temp/12.nrh"},  // a new file goes into the existing directory
      {"/data/NewDir/File.dat", "/data/NewDir/File.dat"},
  };
  for (const Case& c : cases) EXPECT_EQ(Map(root_ + c.game), root_ + c.mapped) << c.game;
}

TEST_F(PathMapTree, RelativePathsResolveFromTheCurrentDirectory) {
  char saved[512];
  ASSERT_NE(getcwd(saved, sizeof saved), nullptr);
  ASSERT_EQ(chdir(root_.c_str()), 0);
  EXPECT_EQ(Map("DATA\\ECON\\X.TXT"), "data/econ/x.txt");
  EXPECT_EQ(chdir(saved), 0);
}

TEST_F(PathMapTree, AmbiguousMatchResolvesAlikeEveryTimeAndIsLoggedOnce) {
  std::string first = Map(root_ + "/gfx/BOTH.spb");
  EXPECT_EQ(first, root_ + "/Gfx/Both.spb");
  EXPECT_EQ(Map(root_ + "/gfx/BOTH.spb"), first);
  PathMapReset();
  EXPECT_EQ(Map(root_ + "/gfx/BOTH.spb"), first);
  std::string log = ReadTextFile(g_logPath);
  size_t at = log.find("path: 'BOTH.spb' matches 2 entries");
  ASSERT_NE(at, std::string::npos) << log;
  EXPECT_EQ(log.find("path: 'BOTH.spb'", at + 1), std::string::npos) << "logged twice";
  // The exact spelling always wins.
  EXPECT_EQ(Map(root_ + "/Gfx/both.SPB"), root_ + "/Gfx/both.SPB");
}

TEST_F(PathMapTree, CreatedEntriesAreFoundThroughTheCache) {
  EXPECT_EQ(Map(root_ + "/data/econ/NEW.txt"), root_ + "/data/econ/NEW.txt");
  Touch("data/econ/new.txt");  // made behind the cache's back
  EXPECT_EQ(Map(root_ + "/data/econ/NEW.txt"), root_ + "/data/econ/new.txt");
  unlink((root_ + "/data/econ/new.txt").c_str());
  PathMapNoteRemoved((root_ + "/data/econ/new.txt").c_str());
  EXPECT_EQ(Map(root_ + "/data/econ/NEW.txt"), root_ + "/data/econ/NEW.txt");
}

TEST_F(PathMapTree, PathsFromDataTextStayInsideTheTree) {
  const char* refused[] = {"../etc/passwd", "data/../../x", "/etc/passwd", "\\etc\\passwd", "C:\\game\\x.dat"};
  for (const char* path : refused) EXPECT_EQ(Map(path, kPathMapFromData), "<refused>") << path;
  EXPECT_NE(Map("data/econ/x.txt", kPathMapFromData), "<refused>");
}

TEST_F(PathMapTree, ResultThatDoesNotFitIsRefused) {
  char out[8];
  EXPECT_EQ(MapGamePath("data/econ/x.txt", out, sizeof out), 0);
}
