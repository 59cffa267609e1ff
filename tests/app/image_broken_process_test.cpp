// Game builds that start-up must refuse before anything else runs: an image
// table that is not sorted, a callback slot registered twice.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fixtures/process_runner.h"

namespace {

ProcessResult RunBroken(const char* binary, const std::string& log) {
  ProcessOptions options;
  options.directory = MakeTempDirectory();
  options.unset = {"DISPLAY", "WAYLAND_DISPLAY", "SALTMARROW_DATA_WATCH"};
  options.set = {{"SALTMARROW_LOG", log}, {"SDL_VIDEODRIVER", "dummy"}, {"SDL_AUDIODRIVER", "dummy"}};
  return RunProcess(binary, options);
}

}  // namespace

TEST(BrokenImage, AnUnsortedTableStopsStartUpWithExitCode2) {
  std::string log = MakeTempDirectory() + "/game.log";
  ProcessResult result = RunBroken(SM_BROKEN_IMAGE_BINARY, log);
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

TEST(BrokenImage, ACallbackSlotRegisteredTwiceStopsStartUpNamingTheSlot) {
  std::string log = MakeTempDirectory() + "/game.log";
  ProcessResult result = RunBroken(SM_DOUBLED_SLOT_BINARY, log);
  ASSERT_TRUE(result.exited);
  EXPECT_EQ(result.exitCode, 2);
  std::vector<std::string> lines = ReadLines(log);
  bool named = false, fatal = false;
  for (const std::string& line : lines) {
    named |= line == "entity: callback slot 5 (UpdateOriginalShipVisualState) was registered more than once";
    fatal |= line == "fatal: the entity callback table is incomplete (the lines above name its slots)";
    EXPECT_EQ(line.find("static initializers run"), std::string::npos) << "start-up went on: " << line;
  }
  EXPECT_TRUE(named);
  EXPECT_TRUE(fatal);
}
