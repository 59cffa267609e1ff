// The game's main road, recorded and replayed: the real start-up runs
// headless in a child of this test binary on a fresh demo tree, recording,
// while a helper thread plays it with SDL events only (New Game, a typed
// captain's name, Begin; on the map a press on a town and Start Voyage; a
// few seconds of sailing with the pointer moving; the window closed). The
// recording is then replayed in children that push no input at all: their
// frame lines must equal the recording's, line for line. A recording with
// one mouse report changed must differ at or after that report's frame and
// never before it, and damaged recordings end with a report.
#include <SDL.h>
#include <sys/wait.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "child_game_driver.h"
#include "platform/window_messages.h"
#include "runtime/log.h"
#include "runtime/replay/replay_state.h"
#include "voyage_driver.h"

namespace {

using namespace child_game;
using namespace voyage_driver;

constexpr char kChild[] = "VoyageReplay.Child";
constexpr char kModeVariable[] = "SM_VOYAGE_REPLAY_CHILD";
constexpr char kLifetimeMs[] = "120000";
constexpr char kWatched[] = "g_pointerPositionX,g_pointerPositionY,g_activeViewId,g_activeSimState,g_currentDate";
constexpr int kSailSteps = 8;

// The replay door counts frames on the game's main thread.
uint32_t Frame() {
  return Locked([] { return g_replay.frame; });
}

void Record() {
  if (!WaitFor([] { return Settled(kViewStartupMenu) && IsOpen(g_mainMenuUiRoot); })) return;
  Focus();
  if (!BeginANewGame()) return;
  SDL_Delay(4 * kSettleMs);
  ReferenceLog("voyage replay: map open at frame %u", Frame());
  if (!PlanARoute()) return;
  if (!StartVoyage()) return;
  ReferenceLog("voyage replay: voyage at frame %u", Frame());
  // The pointer wanders while the fleet sails, so the mouse device reports
  // motion after Start Voyage.
  for (int step = 0; step < kSailSteps; ++step) {
    MoveTo(560 + 40 * (step % 3), 200 + 30 * (step % 4));
    SDL_Delay(300);
  }
  ReferenceLog("voyage replay: closing at frame %u", Frame());
  PostMessageA(g_uiRenderContext->window, WM_CLOSE, 0, 0);
}

// A replay takes every input from the stream: its driver pushes nothing.
void Drive(std::string mode) {
  if (mode == "record") Record();
}

uint32_t LoggedFrame(const std::vector<std::string>& log, const std::string& what) {
  std::string prefix = "voyage replay: " + what + " at frame ";
  for (const std::string& line : log)
    if (line.rfind(prefix, 0) == 0) return static_cast<uint32_t>(strtoul(line.c_str() + prefix.size(), nullptr, 10));
  return 0;
}

std::vector<std::string> FrameLines(const std::string& trace) {
  std::vector<std::string> out;
  for (const std::string& line : ReadLines(trace))
    if (line.rfind("F ", 0) == 0) out.push_back(line);
  return out;
}

unsigned long EndFrames(const std::string& trace) {
  for (const std::string& line : ReadLines(trace)) {
    unsigned long frames = 0, entries = 0;
    if (sscanf(line.c_str(), "# end frames=%lu entries=%lu", &frames, &entries) == 2) return frames;
  }
  return 0;
}

struct TimedRun {
  ChildRun child;
  double seconds = 0;
};

TimedRun RunTimed(const char* mode, std::vector<std::pair<std::string, std::string>> extra,
             const char* exitAfterMs = kLifetimeMs) {
  extra.push_back({"SALTMARROW_TRACE_GLOBALS", kWatched});
  auto start = std::chrono::steady_clock::now();
  TimedRun run{RunChild(kChild, kModeVariable, mode, exitAfterMs, extra), 0};
  run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  return run;
}

struct Recording {
  std::string stream;
  TimedRun run;
  uint32_t voyageFrame = 0;
};

Recording RecordAVoyage() {
  Recording r;
  r.run = RunTimed("record", {{"SALTMARROW_RECORD", "voyage.rec"}});
  r.stream = r.run.child.directory + "/voyage.rec";
  EXPECT_TRUE(r.run.child.result.exited) << r.run.child.result.standardError;
  EXPECT_EQ(r.run.child.result.exitCode, 0) << r.run.child.result.standardError;
  r.voyageFrame = LoggedFrame(r.run.child.log, "voyage");
  EXPECT_GT(r.voyageFrame, 0u) << "the voyage never started";
  EXPECT_GT(LoggedFrame(r.run.child.log, "closing"), r.voyageFrame);
  return r;
}

// Places a copy of the recording's stream text and its snapshot at path.
void PlaceStream(const Recording& r, const std::string& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
  std::error_code error;
  std::filesystem::remove_all(path + ".state", error);
  std::filesystem::copy(r.stream + ".state", path + ".state", std::filesystem::copy_options::recursive, error);
}

TimedRun Replay(const std::string& stream, const char* exitAfterMs = kLifetimeMs) {
  return RunTimed("replay", {{"SALTMARROW_REPLAY", stream}}, exitAfterMs);
}

struct Compared {
  int exitCode = -1;
  std::string output;
};

// The tool's report goes to its standard output.
Compared CompareTraces(const std::string& recorded, const std::string& replayed) {
  std::string command =
      std::string("'") + SM_COMPARE_TRACES_BINARY + "' '" + recorded + "' '" + replayed + "' 2>&1";
  Compared compared;
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return compared;
  char buffer[4096];
  for (size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) compared.output.append(buffer, n);
  int status = pclose(pipe);
  compared.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return compared;
}

bool HasLineHolding(const std::vector<std::string>& lines, const std::string& text) {
  for (const std::string& line : lines)
    if (line.find(text) != std::string::npos) return true;
  return false;
}

std::string Joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  return text;
}

// The first frame whose hash can see each stream line: a frame ends with
// every empty-queue peek (a run entry after one ends as many more), and its
// hash is taken after the workers' round that follows that peek, so a
// worker's line after the peek of frame n is still seen by frame n.
std::vector<uint32_t> FramesOfLines(const std::vector<std::string>& lines) {
  std::vector<uint32_t> frames;
  uint32_t ended = 0;
  bool lastEndedAFrame = false;
  for (const std::string& line : lines) {
    frames.push_back(ended > 0 ? ended : 1);
    if (line == "V PeekMessageA 00000000") {
      ++ended;
      lastEndedAFrame = true;
    } else if (line.rfind("R ", 0) == 0) {
      if (lastEndedAFrame) ended += static_cast<uint32_t>(strtoul(line.c_str() + 2, nullptr, 10));
    } else {
      lastEndedAFrame = false;
    }
  }
  return frames;
}

// The mouse report's x motion as recorded: its first four bytes.
int32_t MotionX(const std::string& line) {
  uint32_t bytes[4] = {};
  if (line.size() < 17 || sscanf(line.c_str() + 9, "%2x%2x%2x%2x", &bytes[0], &bytes[1], &bytes[2], &bytes[3]) != 4)
    return 0;
  return static_cast<int32_t>(bytes[0] | bytes[1] << 8 | bytes[2] << 16 | bytes[3] << 24);
}

std::string WithMotionX(const std::string& line, int32_t x) {
  char hex[9];
  uint32_t u = static_cast<uint32_t>(x);
  snprintf(hex, sizeof hex, "%02x%02x%02x%02x", u & 0xff, u >> 8 & 0xff, u >> 16 & 0xff, u >> 24);
  return line.substr(0, 9) + hex + line.substr(17);
}

}  // namespace

TEST(VoyageReplay, Child) {
  const char* mode = getenv(kModeVariable);
  if (mode == nullptr) GTEST_SKIP() << "runs as the child of the other VoyageReplay tests";
  RunChildGame(Drive, mode);
}

TEST(VoyageReplay, ARecordedVoyageReplaysTwiceWithTheSameFramesAndAChangedMouseReportShowsFromItsFrame) {
  Recording r = RecordAVoyage();
  if (HasFailure()) return;
  std::vector<std::string> recorded = FrameLines(r.stream + ".trace");
  ASSERT_GT(recorded.size(), r.voyageFrame);
  unsigned long frames = EndFrames(r.stream + ".trace");
  EXPECT_EQ(frames, recorded.size());

  for (int pass = 1; pass <= 2; ++pass) {
    SCOPED_TRACE("replay " + std::to_string(pass));
    TimedRun replay = Replay(r.stream);
    ASSERT_TRUE(replay.child.result.exited) << replay.child.result.standardError;
    EXPECT_EQ(replay.child.result.exitCode, 0);
    std::string trace = r.stream + ".replay" + std::to_string(pass) + ".trace";
    std::filesystem::rename(r.stream + ".replay.trace", trace);
    EXPECT_EQ(EndFrames(trace), frames);
    EXPECT_EQ(FrameLines(trace), recorded);
    EXPECT_FALSE(HasLineStartingWith(replay.child.log, "replay: MISMATCH"));
    Compared compared = CompareTraces(r.stream + ".trace", trace);
    EXPECT_EQ(compared.exitCode, 0) << compared.output;
    printf("voyage replay: recorded %lu frames in %.1f s (%.0f frames/s); replay %d took %.1f s (%.0f frames/s)\n",
           frames, r.run.seconds, frames / r.run.seconds, pass, replay.seconds, frames / replay.seconds);
  }

  // One mouse report after Start Voyage, moved 9 counts to the left.
  std::vector<std::string> lines = ReadLines(r.stream);
  std::vector<uint32_t> frameOf = FramesOfLines(lines);
  size_t changed = 0;
  for (size_t i = 0; i < lines.size() && changed == 0; ++i)
    if (frameOf[i] > r.voyageFrame && lines[i].rfind("B dis 16 ", 0) == 0 && MotionX(lines[i]) != 0) changed = i;
  ASSERT_NE(changed, 0u) << "no mouse motion was recorded after Start Voyage";
  uint32_t changedFrame = frameOf[changed];
  lines[changed] = WithMotionX(lines[changed], MotionX(lines[changed]) - 9);
  std::string perturbed = r.run.child.directory + "/perturbed.rec";
  PlaceStream(r, perturbed, Joined(lines));
  TimedRun replay = Replay(perturbed);
  ASSERT_TRUE(replay.child.result.exited) << replay.child.result.standardError;
  std::vector<std::string> replayed = FrameLines(perturbed + ".replay.trace");
  size_t same = 0;
  while (same < replayed.size() && same < recorded.size() && replayed[same] == recorded[same]) ++same;
  EXPECT_GE(same + 1, changedFrame) << "a frame before the changed report differs";
  bool reported = HasLineStartingWith(replay.child.log, "replay: MISMATCH");
  EXPECT_TRUE(reported || same < recorded.size()) << "the changed report left every frame as recorded";
  Compared compared = CompareTraces(r.stream + ".trace", perturbed + ".replay.trace");
  EXPECT_EQ(compared.exitCode, 1);
  unsigned long named = 0;
  if (sscanf(compared.output.c_str(), "first difference at frame %lu", &named) != 1)
    sscanf(compared.output.c_str(), "the replayed trace ends after frame %lu", &named);
  EXPECT_GE(named + 1, changedFrame) << compared.output;
  printf("voyage replay: mouse report of frame %u changed; the comparison says:\n%s", changedFrame,
         compared.output.c_str());
}

// Damaged recordings: each ends with a report in the log, never with a
// replay that runs on live as if it were the recording.
TEST(VoyageReplay, DamagedRecordingsEndWithAReport) {
  Recording r = RecordAVoyage();
  if (HasFailure()) return;
  std::vector<std::string> lines = ReadLines(r.stream);
  ASSERT_GT(lines.size(), 100u);
  ASSERT_EQ(lines[1].rfind("V image.layout ", 0), 0u) << lines[1];
  size_t firstMouse = 0;
  while (firstMouse < lines.size() && lines[firstMouse].rfind("B dis 16 ", 0) != 0) ++firstMouse;
  ASSERT_LT(firstMouse, lines.size());
  std::vector<std::string> otherLayout = lines;
  otherLayout[1] = "V image.layout " + std::string(lines[1].substr(15) == "00000000" ? "00000001" : "00000000");
  std::vector<std::string> cutAtALine(lines.begin(), lines.begin() + static_cast<long>(lines.size() / 3));
  std::vector<std::string> cutMidLine(lines.begin(), lines.begin() + static_cast<long>(firstMouse) + 1);
  cutMidLine.back().resize(cutMidLine.back().size() - 5);
  struct Case {
    const char* what;
    std::string text;
    bool snapshot;
    int exitCode;
    const char* report;
  } cases[] = {
      {"another layout", Joined(otherLayout), true, 3, "recorded by a build of another game-image layout"},
      {"cut mid-line", Joined(cutMidLine), true, 3, "replay: MISMATCH at entry "},
      // Cut early too, so that the replay ends soon after the note.
      {"no snapshot", Joined(cutMidLine), false, 3, "replay: no game-state snapshot "},
      {"cut at a line", Joined(cutAtALine), true, 0, "replay: replay stream exhausted after "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::string stream = r.run.child.directory + "/damaged.rec";
    PlaceStream(r, stream, c.text);
    if (!c.snapshot) std::filesystem::remove_all(stream + ".state");
    // Past its exhaustion a cut stream runs live until the exit timer.
    TimedRun replay = Replay(stream, c.exitCode == 0 ? "15000" : kLifetimeMs);
    ASSERT_TRUE(replay.child.result.exited) << replay.child.result.standardError;
    EXPECT_EQ(replay.child.result.exitCode, c.exitCode);
    EXPECT_TRUE(HasLineHolding(replay.child.log, c.report)) << c.report;
    std::vector<std::string> replayed = FrameLines(stream + ".replay.trace");
    std::vector<std::string> recorded = FrameLines(r.stream + ".trace");
    ASSERT_LE(replayed.size(), recorded.size());
    recorded.resize(replayed.size());
    if (c.snapshot) {
      EXPECT_EQ(replayed, recorded) << "the frames replayed before the report";
    }
  }
}
