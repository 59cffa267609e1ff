// The real binary on the demo tree, headless and run twice: start-up runs
// inside "Starting game", the first frame switches to the start-up menu
// through the named phases, the translucency table is built and written on
// the first run and used unchanged on the second, and closing exits with 0.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fixtures/process_runner.h"

namespace {

ProcessResult RunGame(const std::string& tree, const std::string& log) {
  ProcessOptions options;
  options.directory = tree;
  options.unset = {"DISPLAY", "WAYLAND_DISPLAY", "SALTMARROW_WINDOW_SCALE", "SALTMARROW_HANG_AFTER_MS",
                   "SALTMARROW_QOL"};
  options.set = {{"SALTMARROW_LOG", log},
                 {"SDL_VIDEODRIVER", "dummy"},
                 {"SDL_AUDIODRIVER", "dummy"},
                 {"SALTMARROW_AUDIO_DEVICE", "dummy"},
                 {"SALTMARROW_EXIT_AFTER_MS", "700"}};
  return RunProcess(SM_BINARY_PATH, options);
}

}  // namespace

TEST(ShellProcess, StartsSwitchesToTheMenuAndCachesTheTranslucencyTable) {
  std::string tree = MakeTempDirectory();
  ProcessResult made = MakeDemoTree(SM_BINARY_PATH, tree);
  ASSERT_TRUE(made.exited && made.exitCode == 0) << made.standardError;

  ProcessResult first = RunGame(tree, tree + "/first.log");
  ASSERT_TRUE(first.exited) << first.standardError;
  EXPECT_EQ(first.exitCode, 0) << first.standardError;
  std::vector<std::string> lines = ReadLines(tree + "/first.log");
  for (const char* line :
       {"transition: begin Starting game", "transition: begin Leaving screen", "transition: Loading screen (",
        "transition: Preparing screen (", "gameplay: QoL mode off (SALTMARROW_QOL)", "RunGameMainLoop returned 0"})
    EXPECT_TRUE(HasLineStartingWith(lines, line)) << line;
  std::string table = ReadTextFile(tree + "/data/trans.dat");
  ASSERT_EQ(table.size(), 65536u);

  ProcessResult second = RunGame(tree, tree + "/second.log");
  ASSERT_TRUE(second.exited) << second.standardError;
  EXPECT_EQ(second.exitCode, 0) << second.standardError;
  EXPECT_EQ(ReadTextFile(tree + "/data/trans.dat"), table) << "the cached table was rewritten differently";
}
