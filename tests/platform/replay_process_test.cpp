// The real binary records a headless run on the demo data tree until the
// exit timer closes its window, then replays it: the frame hashes and the
// boundary lines of both traces must be the same.
#include <gtest/gtest.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <string>
#include <vector>

#include "fixtures/process_runner.h"

namespace {

std::string DemoTree() {
  std::string binary = SM_BINARY_PATH;
  std::string tool = binary.substr(0, binary.find_last_of('/')) + "/make_demo_data";
  std::string tree = MakeTempDirectory() + "/demo";
  ProcessOptions options;
  options.arguments = {tree};
  ProcessResult result = RunProcess(tool, options);
  EXPECT_TRUE(result.exited && result.exitCode == 0) << tool << ": " << result.standardError;
  return tree;
}

ProcessResult RunGame(const std::string& tree, const std::string& log,
                      std::vector<std::pair<std::string, std::string>> extra, ProcessOptions options = {}) {
  options.directory = tree;
  options.unset = {"DISPLAY", "WAYLAND_DISPLAY", "SALTMARROW_HANG_AFTER_MS", "SALTMARROW_RECORD",
                   "SALTMARROW_REPLAY", "SALTMARROW_TRACE", "SALTMARROW_REPLAY_ON_MISMATCH"};
  options.set = {{"SALTMARROW_LOG", log},
                 {"SDL_VIDEODRIVER", "dummy"},
                 {"SDL_AUDIODRIVER", "dummy"},
                 {"SALTMARROW_AUDIO_DEVICE", "dummy"}};
  for (auto& pair : extra) options.set.push_back(pair);
  return RunProcess(SM_BINARY_PATH, options);
}

std::vector<std::string> Without(const std::vector<std::string>& lines, char first) {
  std::vector<std::string> out;
  for (const std::string& l : lines)
    if (!l.empty() && l[0] != first) out.push_back(l);
  return out;
}

std::string Find(const std::vector<std::string>& lines, const std::string& prefix) {
  for (const std::string& l : lines)
    if (l.rfind(prefix, 0) == 0) return l;
  return "";
}

TEST(ReplayProcess, TheBinaryRecordsAndReplaysItself) {
  std::string tree = DemoTree();
  std::string stream = tree + "/../run.rec";
  // The first start writes the translucency cache into the tree; recording
  // from the second start on, both runs find it.
  ProcessResult first = RunGame(tree, tree + "/../first.log", {{"SALTMARROW_EXIT_AFTER_MS", "200"}});
  ASSERT_TRUE(first.exited && first.exitCode == 0) << first.standardError;
  ProcessResult recorded =
      RunGame(tree, tree + "/../record.log", {{"SALTMARROW_RECORD", stream}, {"SALTMARROW_EXIT_AFTER_MS", "400"}});
  ASSERT_TRUE(recorded.exited) << recorded.standardError;
  ASSERT_EQ(recorded.exitCode, 0) << recorded.standardError;
  // The live exit timer of the replay only guards against a replay that
  // never ends: its WM_CLOSE is dropped, the recorded one closes the window.
  ProcessResult replayed =
      RunGame(tree, tree + "/../replay.log", {{"SALTMARROW_REPLAY", stream}, {"SALTMARROW_EXIT_AFTER_MS", "30000"}});
  ASSERT_TRUE(replayed.exited) << replayed.standardError;
  ASSERT_EQ(replayed.exitCode, 0) << replayed.standardError;

  std::vector<std::string> record = ReadLines(stream + ".trace");
  std::vector<std::string> replay = ReadLines(stream + ".replay.trace");
  std::vector<std::string> recordLines = Without(record, '#');
  ASSERT_GE(recordLines.size(), 3u);
  EXPECT_EQ(Without(replay, '#'), recordLines);
  std::string closeToGameWindow = "B MSG 28 0100000010000000";
  EXPECT_NE(ReadTextFile(stream).find(closeToGameWindow), std::string::npos);
  std::string recordEnd = Find(record, "# end frames="), replayEnd = Find(replay, "# end frames=");
  unsigned long recordFrames = 0, recordEntries = 0, replayFrames = 0, replayEntries = 0;
  ASSERT_EQ(sscanf(recordEnd.c_str(), "# end frames=%lu entries=%lu", &recordFrames, &recordEntries), 2);
  ASSERT_EQ(sscanf(replayEnd.c_str(), "# end frames=%lu entries=%lu", &replayFrames, &replayEntries), 2);
  EXPECT_EQ(replayFrames, recordFrames);
  EXPECT_GT(recordFrames, 0u);
  // The window's destruction quits live in both runs: the replay meets the
  // quit before it reads the recorded one, so that last pair stays unread.
  EXPECT_EQ(replayEntries + 2, recordEntries);
  EXPECT_EQ(Find(replay, "# live WM_QUIT at frame ").empty(), false);
  std::vector<std::string> log = ReadLines(tree + "/../replay.log");
  EXPECT_NE(Find(log, "replay: replaying " + stream + " (format 2, "), "");
  EXPECT_EQ(Find(log, "replay: MISMATCH"), "");
}

// The demo tree's run recorded for ms milliseconds, as stream lines.
std::vector<std::string> Recorded(const std::string& tree, const char* ms) {
  std::string stream = tree + "/../recorded.rec";
  ProcessResult recorded =
      RunGame(tree, tree + "/../record.log", {{"SALTMARROW_RECORD", stream}, {"SALTMARROW_EXIT_AFTER_MS", ms}});
  EXPECT_TRUE(recorded.exited && recorded.exitCode == 0) << recorded.standardError;
  return ReadLines(stream);
}

std::string Joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  return text;
}

// The lines with extra inserted after the first line that starts with after.
std::string Inserted(std::vector<std::string> lines, const std::string& after, const std::string& extra) {
  for (size_t i = 1; i < lines.size(); ++i)
    if (lines[i].rfind(after, 0) == 0) {
      lines.insert(lines.begin() + static_cast<long>(i) + 1, extra);
      break;
    }
  return Joined(lines);
}

std::string WriteStream(const std::string& tree, const std::string& text) {
  std::string path = tree + "/../stream.rec";
  std::ofstream(path, std::ios::binary) << text;
  return path;
}

// A replay that was asked for fails closed: damage, or a stream that is not
// there, is a mismatch report and exit 3, never a live run that exits 0;
// standard error says so and where the report is.
TEST(ReplayProcess, DamagedStreamsEndWithAMismatchReportAndExit3) {
  struct Case {
    const char* what;
    std::string text;  // empty: no stream file at all
    std::string report;
  };
  std::string tree = DemoTree();
  std::vector<std::string> recorded = Recorded(tree, "400");
  ASSERT_GE(recorded.size(), 4u);
  Case cases[] = {
      {"no file", "", "cannot read " + tree + "/../missing.rec"},
      {"no stream", "hello\r\n", "is not a 'SALTMARROW-REC 2' stream"},
      {"a garbage line", Inserted(recorded, "V ", "garbage here"), "malformed entry: 'garbage' is not an entry"},
      // The run outlives its frame, or another read meets it first: either
      // way the run of the empty queue is reported.
      {"an endless run", Inserted(recorded, "V PeekMessageA 00000000", "R 4294967295"), "'PeekMessageA' "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::string log = tree + "/../damaged.log";
    std::string stream = c.text.empty() ? tree + "/../missing.rec" : WriteStream(tree, c.text);
    ProcessResult result = RunGame(tree, log, {{"SALTMARROW_REPLAY", stream}});
    ASSERT_TRUE(result.exited) << result.standardError;
    EXPECT_EQ(result.exitCode, 3);
    std::string report = Find(ReadLines(log), "replay: MISMATCH at entry ");
    EXPECT_NE(report.find(c.report), std::string::npos) << report;
    const std::string& error = result.standardError;
    EXPECT_NE(error.find("saltmarrow-reference: replay mismatch at entry "), std::string::npos) << error;
    EXPECT_NE(error.find(c.report), std::string::npos) << error;
    EXPECT_NE(error.find("; exit code 3; the report is in " + log + "\n"), std::string::npos) << error;
  }
}

// SIGTERM and SIGINT end a replay as they end a live run, and so does the
// live exit timer: the shutdown runs and the trace is closed.
TEST(ReplayProcess, SignalsAndTheExitTimerEndAReplay) {
  struct Case {
    const char* what;
    int signal;
    const char* exitAfterMs;
  } cases[] = {{"SIGTERM", SIGTERM, nullptr}, {"SIGINT", SIGINT, nullptr}, {"exit timer", 0, "1000"}};
  std::string tree = DemoTree();
  // Four seconds of a run: the replay is still running when it is stopped.
  std::string stream = WriteStream(tree, Joined(Recorded(tree, "4000")));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ProcessOptions options;
    options.timeoutSeconds = 30;
    std::string log = tree + "/../stopped.log";
    unlink(log.c_str());  // the last case's log must not count as this one's
    // Signalled once the replay presents frames: before the window exists a
    // signal simply ends the process, however loaded the machine.
    if (c.signal != 0)
      options.whileRunning = [&c, log](int pid, const std::string&) {
        WaitForFileText(log, "window: presenting", 30);
        usleep(500000);
        kill(pid, c.signal);
      };
    std::vector<std::pair<std::string, std::string>> extra = {{"SALTMARROW_REPLAY", stream}};
    if (c.exitAfterMs != nullptr) extra.push_back({"SALTMARROW_EXIT_AFTER_MS", c.exitAfterMs});
    ProcessResult result = RunGame(tree, log, extra, options);
    ASSERT_TRUE(result.exited) << result.standardError;
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_NE(Find(ReadLines(log), "replay: live WM_CLOSE at frame "), "");
    std::vector<std::string> trace = ReadLines(stream + ".replay.trace");
    ASSERT_FALSE(trace.empty());
    EXPECT_EQ(trace.back().rfind("# end frames=", 0), 0u) << trace.back();
  }
}

}  // namespace
