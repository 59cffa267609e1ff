// tools/make_demo_data's command line: one directory, --help for the usage;
// anything else is refused before a file is written.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "fixtures/process_runner.h"

namespace {

std::vector<std::string> Entries(const std::string& directory) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(directory))
    names.push_back(entry.path().filename().string());
  return names;
}

}  // namespace

TEST(MakeDemoData, TakesExactlyOneDirectory) {
  struct Case {
    int exitCode;
    std::vector<std::string> arguments;
    bool writesTree;
  } cases[] = {
      {0, {"--help"}, false},
      {2, {}, false},
      {2, {"a", "b"}, false},
      {2, {"-x"}, false},
      {2, {"--help", "a"}, false},
      {2, {""}, false},
      {0, {"tree"}, true},
  };
  for (const Case& c : cases) {
    std::string label = c.arguments.empty() ? "(none)" : c.arguments[0] + " (" +
                                                             std::to_string(c.arguments.size()) + " arguments)";
    ProcessOptions options;
    options.directory = MakeTempDirectory();
    options.arguments = c.arguments;
    ProcessResult result = RunProcess(SM_MAKE_DEMO_DATA_PATH, options);
    ASSERT_TRUE(result.exited) << label;
    EXPECT_EQ(result.exitCode, c.exitCode) << label << "\n" << result.standardError;
    std::vector<std::string> written = Entries(options.directory);
    if (c.writesTree) {
      EXPECT_EQ(written, std::vector<std::string>{"tree"}) << label;
      EXPECT_TRUE(std::filesystem::is_directory(options.directory + "/tree/SavedGames")) << label;
    } else {
      EXPECT_TRUE(written.empty()) << label << ": wrote " << written.front();
    }
    if (c.exitCode == 2) {
      EXPECT_EQ(result.standardError.rfind("usage: make_demo_data DIR\n", 0), 0u) << label;
    }
  }
}

// The error names the path that could not be made, not the first directory
// the tool wanted inside it.
TEST(MakeDemoData, ADirectoryThatCannotBeMadeIsNamedWhereItFailed) {
  for (const char* dir : {"blocked", "blocked/tree"}) {
    ProcessOptions options;
    options.directory = MakeTempDirectory();
    options.arguments = {dir};
    std::ofstream(options.directory + "/blocked") << "a plain file";
    ProcessResult result = RunProcess(SM_MAKE_DEMO_DATA_PATH, options);
    ASSERT_TRUE(result.exited) << dir;
    EXPECT_EQ(result.exitCode, 1) << dir;
    EXPECT_EQ(result.standardError, "make_demo_data: cannot create blocked: Not a directory\n") << dir;
  }
}

// The battle view's files beside its art (read back by the gfx tests): its
// layout, font table, music and the adviser's battle clips.
TEST(MakeDemoData, TheTreeHoldsTheBattleFiles) {
  ProcessOptions options;
  options.directory = MakeTempDirectory();
  options.arguments = {"tree"};
  ProcessResult result = RunProcess(SM_MAKE_DEMO_DATA_PATH, options);
  ASSERT_TRUE(result.exited && result.exitCode == 0) << result.standardError;
  for (const char* path : {"gfx/bs/bs.qxt", "gfx/bs/bs.spb", "gfx/bs/bs.fst", "gfx/bs/fonts.spb",
                           "Audio/Music/warbfla.wav", "gfx/ad/cm/mcann.smk", "gfx/ad/cm/maim.smk",
                           "gfx/ad/cm/mblast.smk", "gfx/ad/cm/mblow.smk", "gfx/ad/cm/mdj.smk",
                           "gfx/ad/cm/mfirewill.smk", "gfx/ad/cm/mmercy.smk", "gfx/ad/cm/mprep.smk",
                           "gfx/ad/cm/mquart.smk"}) {
    std::error_code error;
    EXPECT_GT(std::filesystem::file_size(options.directory + "/tree/" + path, error), 0u) << path;
  }
}
