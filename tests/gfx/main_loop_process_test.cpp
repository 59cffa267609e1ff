// The real binary in the demo tree, headless: it opens the display context
// and runs frames until the exit timer closes the window, then exits with 0.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fixtures/process_runner.h"

TEST(MainLoopProcess, DemoTreeRunsFramesUntilTheExitTimer) {
  std::string tree = MakeTempDirectory();
  ProcessResult made = MakeDemoTree(SM_BINARY_PATH, tree);
  ASSERT_TRUE(made.exited && made.exitCode == 0) << made.standardError;

  ProcessOptions options;
  options.directory = tree;
  options.unset = {"DISPLAY", "WAYLAND_DISPLAY", "SALTMARROW_WINDOW_SCALE", "SALTMARROW_HANG_AFTER_MS"};
  options.set = {{"SALTMARROW_LOG", tree + "/game.log"},
                 {"SDL_VIDEODRIVER", "dummy"},
                 {"SDL_AUDIODRIVER", "dummy"},
                 {"SALTMARROW_AUDIO_DEVICE", "dummy"},
                 {"SALTMARROW_EXIT_AFTER_MS", "500"}};
  ProcessResult run = RunProcess(SM_BINARY_PATH, options);
  ASSERT_TRUE(run.exited) << run.standardError;
  EXPECT_EQ(run.exitCode, 0) << run.standardError;
  std::vector<std::string> lines = ReadLines(tree + "/game.log");
  EXPECT_TRUE(
      HasLineStartingWith(lines, "window: RegisterClassA(\"SaltmarrowWindowClass\") stored the window procedure"));
  EXPECT_TRUE(HasLineStartingWith(lines, "window: SALTMARROW_EXIT_AFTER_MS=500 elapsed; posting WM_CLOSE"));
  EXPECT_TRUE(HasLineStartingWith(lines, "RunGameMainLoop returned 0"));
  // The display mode was set on the context's device and its flips reached the window.
  EXPECT_TRUE(HasLineStartingWith(lines, "ddraw: SetDisplayMode(800, 600, 8)"));
  EXPECT_TRUE(HasLineStartingWith(lines, "window: presenting 800x600 frames"));
  EXPECT_EQ(run.standardError.find("DInput:"), std::string::npos) << run.standardError;
}
