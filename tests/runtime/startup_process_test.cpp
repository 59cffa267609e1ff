// Start-up and shutdown of the real binary: the log's first and last lines,
// the verification switch, the log path rules and the exit code.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "fixtures/process_runner.h"

namespace {

struct GameRun {
  ProcessResult result;
  std::string directory;
  std::string logPath;
  std::vector<std::string> lines;
};

// withData false starts the game in an empty folder.
GameRun StartGame(std::vector<std::pair<std::string, std::string>> extra = {},
                  std::function<void(int, const std::string&)> whileRunning = nullptr, bool withData = true) {
  GameRun run;
  run.directory = MakeTempDirectory();
  run.logPath = run.directory + "/game.log";
  if (withData) WriteBareDataFolder(run.directory);
  ProcessOptions options;
  options.directory = run.directory;
  options.unset = {"DISPLAY", "WAYLAND_DISPLAY", "SALTMARROW_VERIFY_GLOBALS", "SALTMARROW_QOL",
                   "SALTMARROW_UI_GEOMETRY", "SALTMARROW_HANG_AFTER_MS", "SALTMARROW_PLATFORM",
                   "SALTMARROW_FRAME_DUMP", "SALTMARROW_RECORD", "SALTMARROW_REPLAY"};
  options.set = {{"SALTMARROW_LOG", run.logPath},
                 {"SDL_VIDEODRIVER", "dummy"},
                 {"SDL_AUDIODRIVER", "dummy"},
                 {"SALTMARROW_AUDIO_DEVICE", "dummy"},
                 {"SALTMARROW_EXIT_AFTER_MS", "200"}};
  for (auto& pair : extra) options.set.push_back(pair);
  options.whileRunning = whileRunning;
  run.result = RunProcess(SM_BINARY_PATH, options);
  run.lines = ReadLines(run.logPath);
  return run;
}

bool HasLine(const std::vector<std::string>& lines, const std::string& prefix) {
  return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.rfind(prefix, 0) == 0; });
}

long IndexOf(const std::vector<std::string>& lines, const std::string& prefix) {
  for (size_t i = 0; i < lines.size(); ++i)
    if (lines[i].rfind(prefix, 0) == 0) return static_cast<long>(i);
  return -1;
}

}  // namespace

TEST(Startup, NormalRunLogsItsFirstAndLastLinesAndExitsWithTheLoopsResult) {
  GameRun run = StartGame();
  ASSERT_TRUE(run.result.exited);
  ASSERT_FALSE(run.lines.empty());
  EXPECT_EQ(run.lines.front(), "Saltmarrow reference build started (pid " + std::to_string(run.result.pid) +
                                   ") in " + run.directory + "; log " + run.logPath);
  long entering = IndexOf(run.lines, "static initializers run; entering RunGameMainLoop");
  long returned = IndexOf(run.lines, "RunGameMainLoop returned ");
  ASSERT_GE(entering, 0);
  ASSERT_GT(returned, entering);
  EXPECT_EQ(run.lines[returned], "RunGameMainLoop returned " + std::to_string(run.result.exitCode));
  EXPECT_TRUE(HasLine(run.lines, "original static data: "));
  long chosen = IndexOf(run.lines, "platform: SALTMARROW_PLATFORM unset; using the sdl shim");
  EXPECT_GT(chosen, entering);
  EXPECT_EQ(IndexOf(run.lines, "platform: sdl (runtime/platform shim objects), window sdl"), chosen + 1);
}

// The re-execution that turns address randomisation off keeps the
// program's name and argv[0].
TEST(Startup, TheRunningGameKeepsItsName) {
  std::string comm, cmdline, personality;
  GameRun run = StartGame({{"SALTMARROW_EXIT_AFTER_MS", "1500"}}, [&](int pid, const std::string&) {
    std::string proc = "/proc/" + std::to_string(pid);
    for (int i = 0; i < 200 && ReadTextFile(proc + "/personality").find("0040000") == std::string::npos; ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    comm = ReadTextFile(proc + "/comm");
    cmdline = ReadTextFile(proc + "/cmdline");
    personality = ReadTextFile(proc + "/personality");
  });
  ASSERT_TRUE(run.result.exited);
  EXPECT_NE(personality.find("0040000"), std::string::npos) << "no fixed layout: " << personality;
  EXPECT_EQ(comm, "saltmarrow-refe\n");  // the kernel keeps 15 characters
  EXPECT_EQ(cmdline, std::string(SM_BINARY_PATH) + '\0');
}

// Frame dumps come at the record-and-replay frame boundary only.
TEST(Startup, FrameDumpsWithoutRecordOrReplaySayHowToGetThem) {
  const std::string notice =
      "present: frame dumps are taken at the record/replay frame boundary; set SALTMARROW_RECORD or "
      "SALTMARROW_REPLAY to dump frames";
  GameRun asked = StartGame({{"SALTMARROW_FRAME_DUMP", "frames"}, {"SALTMARROW_FRAME_DUMP_EVERY", "1"}});
  EXPECT_EQ(std::count(asked.lines.begin(), asked.lines.end(), notice), 1);
  GameRun plain = StartGame();
  EXPECT_EQ(std::count(plain.lines.begin(), plain.lines.end(), notice), 0);
}

TEST(Startup, LogIsWrittenInTextModeAndTruncatedAtStart) {
  GameRun first = StartGame();
  std::string raw = ReadTextFile(first.logPath);
  ASSERT_FALSE(raw.empty());
  for (size_t i = 0; i < raw.size(); ++i) {
    if (raw[i] != '\n') continue;
    ASSERT_TRUE(i > 0 && raw[i - 1] == '\r') << "bare LF at byte " << i;
  }
  EXPECT_EQ(std::count(raw.begin(), raw.end(), '\n'), static_cast<long>(first.lines.size()));
  EXPECT_EQ(std::count_if(first.lines.begin(), first.lines.end(),
                          [](const std::string& l) { return l.find(" started (pid ") != std::string::npos; }),
            1);
}

TEST(Startup, VerifyGlobalsSwitch) {
  struct Case {
    const char* value;
    bool verifies;
  } cases[] = {{"1", true}, {"1abcdef", true}, {"0", false}, {"yes", false}, {"", false}, {"12345678", false}};
  for (const Case& c : cases) {
    GameRun run = StartGame({{"SALTMARROW_VERIFY_GLOBALS", c.value}});
    long skipped = IndexOf(run.lines, "verify-globals: skipped");
    long identical = IndexOf(run.lines, "verify-globals: identical");
    if (c.verifies) {
      EXPECT_GE(skipped, 0) << c.value;
      EXPECT_EQ(identical, skipped + 1) << c.value;
      EXPECT_TRUE(HasLine(run.lines, "static initializers run")) << c.value;
    } else {
      EXPECT_EQ(skipped, -1) << c.value;
      EXPECT_EQ(identical, -1) << c.value;
    }
  }
}

TEST(Startup, SwitchedOffLayersSayTheyAreOff) {
  GameRun plain = StartGame();
  EXPECT_TRUE(HasLine(plain.lines, "button-art: off (SALTMARROW_QOL is not set to 1)"));
  EXPECT_FALSE(HasLine(plain.lines, "ui-geometry:"));

  GameRun asked = StartGame({{"SALTMARROW_UI_GEOMETRY", "x"}, {"SALTMARROW_QOL", "1"}});
  EXPECT_TRUE(HasLine(asked.lines,
                      "ui-geometry: SALTMARROW_UI_GEOMETRY ignored; the classic edition uses the original layout"));
  EXPECT_TRUE(HasLine(asked.lines, "button-art: 0 record(s) loaded in total (QoL mode is on)"));
  EXPECT_FALSE(HasLine(asked.lines, "button-art: off"));
}

TEST(Startup, OverlongLogPathFallsBackBesideTheExecutable) {
  std::string binary = SM_BINARY_PATH;
  std::string besideLog = binary.substr(0, binary.rfind('/') + 1) + "saltmarrow-reference.log";
  GameRun run = StartGame({{"SALTMARROW_LOG", std::string(260, 'x')}});
  ASSERT_TRUE(run.result.exited);
  std::vector<std::string> lines = ReadLines(besideLog);
  ASSERT_FALSE(lines.empty());
  EXPECT_NE(lines.front().find("(pid " + std::to_string(run.result.pid) + ")"), std::string::npos);
  EXPECT_NE(lines.front().find("; log " + besideLog), std::string::npos);
  ASSERT_GE(lines.size(), 2u);
  EXPECT_EQ(lines[1], "log: SALTMARROW_LOG=<260 characters> ignored (a path of at most 259 characters); using " +
                          besideLog);
}

// The likeliest slip: the game started in a folder that is not its data
// folder. Before any window opens it names the folder and the file.
TEST(Startup, AFolderWithoutTheGameDataSaysSoAndExitsWith6) {
  GameRun run = StartGame({}, nullptr, false);
  ASSERT_TRUE(run.result.exited);
  EXPECT_EQ(run.result.exitCode, 6);
  EXPECT_NE(run.result.standardError.find("saltmarrow-reference: " + run.directory +
                                           " holds no game data: data/palette.dat cannot be opened; start the game "
                                           "in its data folder (./run.sh writes one into build/demo-data)\n"),
            std::string::npos)
      << run.result.standardError;
  EXPECT_TRUE(HasLine(run.lines, "fatal: " + run.directory +
                                     " holds no game data (data/palette.dat cannot be opened); exit code 6"));
  EXPECT_FALSE(HasLine(run.lines, "static initializers run"));
}

TEST(Startup, UnwritableLogLeavesTheProgramRunningAndSaysSoOnStandardError) {
  GameRun run = StartGame({{"SALTMARROW_LOG", "/proc/no-such-directory/game.log"}});
  ASSERT_TRUE(run.result.exited);
  EXPECT_EQ(run.result.exitCode, 0);
  EXPECT_NE(run.result.standardError.find("saltmarrow-reference: the log /proc/no-such-directory/game.log could not "
                                          "be opened (No such file or directory); crash and hang reports go to "
                                          "standard error\n"),
            std::string::npos)
      << run.result.standardError;
}
