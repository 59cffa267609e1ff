// A game build whose image table is not sorted: start-up refuses it before
// anything else runs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fixtures/process_runner.h"

TEST(BrokenImage, AnUnsortedTableStopsStartUpWithExitCode2) {
  std::string directory = MakeTempDirectory();
  std::string log = directory + "/game.log";
  ProcessOptions options;
  options.directory = directory;
  options.unset = {"DISPLAY", "WAYLAND_DISPLAY", "SALTMARROW_DATA_WATCH"};
  options.set = {{"SALTMARROW_LOG", log}, {"SDL_VIDEODRIVER", "dummy"}, {"SDL_AUDIODRIVER", "dummy"}};
  ProcessResult result = RunProcess(SM_BROKEN_IMAGE_BINARY, options);
  ASSERT_TRUE(result.exited);
  EXPECT_EQ(result.exitCode, 2);
  const std::string message =
      "globals table: g_thirdOfThree (original 0x004ff800) comes after 0x00500000: the table is not sorted by "
      "original address";
  std::vector<std::string> lines = ReadLines(log);
  int fatal = 0;
  for (const std::string& line : lines) {
    if (line == "fatal: " + message) ++fatal;
    EXPECT_EQ(line.find("static initializers run"), std::string::npos) << "start-up went on: " << line;
    EXPECT_EQ(line.find("original static data:"), std::string::npos) << "start-up went on: " << line;
  }
  EXPECT_EQ(fatal, 1);
  EXPECT_NE(result.standardError.find(message), std::string::npos) << result.standardError;
}
