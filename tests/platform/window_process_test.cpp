// The real binary with the window layer: the exit timer and the terminating
// signals end the main loop, bad scale settings fall back to a 800x600 window, and a window that cannot
// be shown ends the run with its own exit code.
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <functional>
#include <string>
#include <vector>

#include "fixtures/process_runner.h"

namespace {

struct GameRun {
  ProcessResult result;
  std::vector<std::string> lines;
  double seconds = 0;
};

// videoDriver nullptr leaves SDL_VIDEODRIVER unset; whileRunning gets the
// game's process id and its log.
GameRun RunGame(std::vector<std::pair<std::string, std::string>> extra, const char* videoDriver = "dummy",
                std::function<void(int pid, const std::string& log)> whileRunning = {}) {
  GameRun run;
  std::string directory = MakeTempDirectory();
  WriteBareDataFolder(directory);
  ProcessOptions options;
  options.directory = directory;
  options.unset = {"DISPLAY", "WAYLAND_DISPLAY", "SALTMARROW_WINDOW_SCALE", "SALTMARROW_HANG_AFTER_MS"};
  options.set = {{"SALTMARROW_LOG", directory + "/game.log"},
                 {"SDL_AUDIODRIVER", "dummy"},
                 {"SALTMARROW_AUDIO_DEVICE", "dummy"}};
  if (videoDriver != nullptr)
    options.set.push_back({"SDL_VIDEODRIVER", videoDriver});
  else
    options.unset.push_back("SDL_VIDEODRIVER");
  for (auto& pair : extra) options.set.push_back(pair);
  if (whileRunning) {
    std::string log = directory + "/game.log";
    options.whileRunning = [whileRunning, log](int pid, const std::string&) { whileRunning(pid, log); };
  }
  auto start = std::chrono::steady_clock::now();
  run.result = RunProcess(SM_BINARY_PATH, options);
  run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  run.lines = ReadLines(directory + "/game.log");
  return run;
}

long IndexOf(const std::vector<std::string>& lines, const std::string& prefix) {
  for (size_t i = 0; i < lines.size(); ++i)
    if (lines[i].rfind(prefix, 0) == 0) return static_cast<long>(i);
  return -1;
}

}  // namespace

TEST(WindowProcess, ExitTimerClosesTheWindowAndTheGameExitsWithZero) {
  GameRun run = RunGame({{"SALTMARROW_EXIT_AFTER_MS", "500"}});
  ASSERT_TRUE(run.result.exited) << run.result.standardError;
  EXPECT_EQ(run.result.exitCode, 0) << run.result.standardError;
  EXPECT_GE(run.seconds, 0.5);
  long armed = IndexOf(run.lines, "window: SALTMARROW_EXIT_AFTER_MS=500; WM_CLOSE will be posted once");
  long created = IndexOf(run.lines, "window: SDL window \"Saltmarrow\" 800x600 created (scale 1, ");
  long fired = IndexOf(run.lines, "window: SALTMARROW_EXIT_AFTER_MS=500 elapsed; posting WM_CLOSE");
  long returned = IndexOf(run.lines, "RunGameMainLoop returned 0");
  EXPECT_GE(armed, 0);
  EXPECT_GT(created, armed);
  EXPECT_GT(fired, created);
  EXPECT_GT(returned, fired);
  EXPECT_GE(IndexOf(run.lines, "window: RegisterClassA(\"SaltmarrowWindowClass\") stored the window procedure"), 0);
  EXPECT_GE(IndexOf(run.lines, "window: pacing pumps "), 0);
}

// A hang-up, quit or user signal ends the game as SIGTERM does: the window
// closes, the main loop returns and the game exits with 0; each is logged.
TEST(WindowProcess, TerminatingSignalsCloseTheWindowAndTheGameExitsWithZero) {
  struct Case {
    int signal;
    const char* logged;  // nullptr: SDL's own quit, no line of its own
  } cases[] = {{SIGTERM, nullptr},
               {SIGHUP, "window: SIGHUP received; posting WM_CLOSE"},
               {SIGQUIT, "window: SIGQUIT received; posting WM_CLOSE"},
               {SIGUSR1, "window: SIGUSR1 received; posting WM_CLOSE"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.signal);
    GameRun run = RunGame({}, "dummy", [&c](int pid, const std::string& log) {
      WaitForFileText(log, "window: presenting", 30);
      kill(pid, c.signal);
    });
    ASSERT_TRUE(run.result.exited) << run.result.standardError;
    EXPECT_EQ(run.result.exitCode, 0) << run.result.standardError;
    long returned = IndexOf(run.lines, "RunGameMainLoop returned 0");
    EXPECT_GE(returned, 0);
    if (c.logged != nullptr) {
      long logged = IndexOf(run.lines, c.logged);
      EXPECT_GE(logged, 0);
      EXPECT_GT(returned, logged);
    }
  }
}

TEST(WindowProcess, BadScaleValuesAreRefusedAndGiveScaleOne) {
  for (std::string value : {"0", "9", "banana"}) {
    GameRun run = RunGame({{"SALTMARROW_EXIT_AFTER_MS", "50"}, {"SALTMARROW_WINDOW_SCALE", value}});
    EXPECT_EQ(run.result.exitCode, 0) << value;
    EXPECT_GE(IndexOf(run.lines, "window: SALTMARROW_WINDOW_SCALE=" + value +
                                     " ignored (1 to 8, fit, max or fullscreen); using 1"),
              0)
        << value;
    EXPECT_GE(IndexOf(run.lines, "window: SDL window \"Saltmarrow\" 800x600 created (scale 1, aspect-correct "
                                 "scaling, nearest); logical size 800x600"),
              0)
        << value;
  }
}

// A setting the window layer cannot use is named in the log with what it
// takes and what is used instead; a usable one adds no such line.
TEST(WindowProcess, SettingsItCannotUseAreLoggedAsIgnored) {
  struct Case {
    const char* variable;
    std::string value;
    std::string line;  // empty: no line ignores it
  } cases[] = {
      {"SALTMARROW_SCALE_MODE", "stretch",
       "window: SALTMARROW_SCALE_MODE=stretch ignored (integer); using aspect-correct scaling"},
      {"SALTMARROW_SCALE_MODE", "Integer", ""},
      {"SALTMARROW_SCALE_FILTER", "bilinear",
       "window: SALTMARROW_SCALE_FILTER=bilinear ignored (linear or nearest); using nearest"},
      {"SALTMARROW_SCALE_FILTER", "nearest", ""},
      {"SALTMARROW_MOUSE_PARAMS", "fast",
       "window: SALTMARROW_MOUSE_PARAMS=fast ignored (threshold1,threshold2,acceleration); using 6,10,1"},
      {"SALTMARROW_MOUSE_PARAMS", std::string(70, '9'),
       "window: SALTMARROW_MOUSE_PARAMS=<70 characters> ignored (threshold1,threshold2,acceleration); using "
       "6,10,1"},
      {"SALTMARROW_MOUSE_PARAMS", "4,8,2", ""},
      // SDL's dummy screen is 1024x768.
      {"SALTMARROW_WINDOW_SCALE", "2",
       "window: the 1600x1200 window (scale 2) does not fit the 1024x768 screen; SALTMARROW_WINDOW_SCALE=fit picks "
       "the largest scale that does"},
      {"SALTMARROW_WINDOW_SCALE", "fit", ""},
  };
  for (const Case& c : cases) {
    std::string label = std::string(c.variable) + "=" + c.value;
    GameRun run = RunGame({{"SALTMARROW_EXIT_AFTER_MS", "50"}, {c.variable, c.value}});
    ASSERT_TRUE(run.result.exited) << label;
    EXPECT_EQ(run.result.exitCode, 0) << label << "\n" << run.result.standardError;
    ASSERT_GE(IndexOf(run.lines, "RunGameMainLoop returned 0"), 0) << label;
    long ignoring = 0;
    for (const std::string& line : run.lines)
      ignoring += line.find(" ignored (") != std::string::npos || line.find(" does not fit ") != std::string::npos;
    EXPECT_EQ(ignoring, c.line.empty() ? 0 : 1) << label;
    if (!c.line.empty()) {
      EXPECT_GE(IndexOf(run.lines, c.line), 0) << label;
    }
  }
}

// No display: SDL's own fallback to a driver that shows nothing, or a
// driver asked for that cannot start, is an error with its own exit code.
TEST(WindowProcess, AWindowThatCannotBeShownEndsWithExitCode5) {
  struct Case {
    const char* driver;  // nullptr: SDL_VIDEODRIVER unset
    const char* cause;
  } cases[] = {{nullptr, "(SDL_VIDEODRIVER unset: no display answered and SDL fell back to its \""},
               {"x11", "(SDL_Init(VIDEO) failed: "}};
  for (const Case& c : cases) {
    GameRun run = RunGame({{"SALTMARROW_EXIT_AFTER_MS", "2000"}}, c.driver);
    std::string label = c.driver != nullptr ? c.driver : "(unset)";
    ASSERT_TRUE(run.result.exited) << label;
    EXPECT_EQ(run.result.exitCode, 5) << label << "\n" << run.result.standardError;
    const std::string& error = run.result.standardError;
    EXPECT_NE(error.find("saltmarrow-reference: cannot open the game's window " + std::string(c.cause)),
              std::string::npos)
        << label << "\n" << error;
    EXPECT_NE(error.find("; to run without a window on purpose, set SDL_VIDEODRIVER=dummy or "
                         "SDL_VIDEODRIVER=offscreen\n"),
              std::string::npos)
        << label << "\n" << error;
    EXPECT_GE(IndexOf(run.lines, "window: cannot open the game's window ("), 0) << label;
    EXPECT_GE(IndexOf(run.lines, "RunGameMainLoop returned 0"), 0) << label;
  }
}
