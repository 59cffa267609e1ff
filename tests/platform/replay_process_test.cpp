// The real binary records a headless run on the demo data tree until the
// exit timer closes its window, then replays it: the frame hashes and the
// boundary lines of both traces must be the same.
#include <gtest/gtest.h>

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
                      std::vector<std::pair<std::string, std::string>> extra) {
  ProcessOptions options;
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

}  // namespace
