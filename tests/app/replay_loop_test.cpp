// A scripted main loop recorded and replayed in process: messages, keys,
// ticks, the timestamp counter, random draws and a lock-step worker all
// pass through the door, and the frame hashes must match.
#include <atomic>
#include <cstring>
#include <string>

#include "app/image_tables.h"
#include "os/clock.h"
#include "os/handle.h"
#include "platform/lockstep.h"
#include "platform/message_queue.h"
#include "platform/replay/recorded_hooks.h"
#include "platform/replay/replay_start.h"
#include "platform/replay_fixture.h"
#include "platform/window_messages.h"
#include "runtime/image.h"
#include "runtime/image_vars.h"
#include "runtime/random.h"

namespace {

// Read by whichever thread asks for the time: the worker's slices, the
// main thread, and the platform's own threads.
std::atomic<uint64_t> g_fakeNanoseconds;
uint64_t FakeClock() { return g_fakeNanoseconds += 1700000; }

constexpr int kFrames = 6;

// The worker reads the clock in each of its slices and keeps the value in
// the image, so its entries and its writes both reach the hash.
void Worker(void*) {
  for (int i = 0; i < 3; ++i) {
    uint32_t tick = GetTickCount();
    memcpy(&g_startupDefaults[100 + 4 * i], &tick, 4);
    Sleep(0);
  }
}

void PlayFrames(uint32_t liveBase) {
  g_fakeNanoseconds = static_cast<uint64_t>(liveBase) * 1000000;
  memset(g_startupDefaults, 0, sizeof g_startupDefaults);
  g_originalRandCalls = 0;
  OriginalSrand(GetTickCount());
  HANDLE worker = nullptr;
  ASSERT_EQ(LockstepStartThread(Worker, nullptr, 0, nullptr, &worker), 1);
  uint32_t sum = 0;
  for (int frame = 0; frame < kFrames; ++frame) {
    // The outside world posts differently in every run; a replay drops it.
    Push(nullptr, WM_KEYDOWN, 0x41 + frame + liveBase, liveBase);
    if (frame % 2 == 0) Push(nullptr, WM_MOUSEMOVE, 0, static_cast<uint32_t>(frame * 3 + liveBase));
    uint64_t counter = RuntimeReadTimestampCounter();
    uint32_t values[] = {timeGetTime(), GetTickCount(), static_cast<uint32_t>(counter),
                         static_cast<uint32_t>(counter >> 32), GetAsyncKeyState(0x41),
                         static_cast<uint32_t>(OriginalRand())};
    uint8_t keys[256];
    memset(keys, static_cast<int>(liveBase), sizeof keys);
    values[4] += static_cast<uint32_t>(GetKeyboardState(keys)) + keys[17];
    for (uint32_t v : values) sum = sum * 33 + v;
    memcpy(&g_startupDefaults[4 * (frame % 10)], &sum, 4);
    MSG message;
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
      uint32_t seen = message.message + message.wParam + message.lParam + message.time;
      memcpy(&g_startupDefaults[40 + 4 * (frame % 10)], &seen, 4);
    }
  }
  WaitForSingleObject(worker, 5000);
  OsCloseHandle(worker);
}

class ReplayLoopTest : public ReplayTest {
 protected:
  void SetUp() override {
    ReplayTest::SetUp();
    char message[256];
    ASSERT_EQ(GlobalsImageInitialize(message, sizeof message), 1) << message;
    OsSetClockSource(FakeClock);
    WindowQueueReset();
  }
  void TearDown() override {
    ReplayShutdown();
    LockstepResetForTest();
    OsSetClockSource(nullptr);
    WindowQueueReset();
    ReplayTest::TearDown();
  }
  // One run in the given mode; answers the trace's lines.
  std::vector<std::string> Run(const char* setting, uint32_t liveBase) {
    ReplayResetForTest();
    LockstepResetForTest();
    WindowQueueReset();
    Start(setting, Path("loop.rec"));
    PlayFrames(liveBase);
    ReplayShutdown();
    unsetenv(setting);
    return ReadLines(Path(strcmp(setting, "SALTMARROW_RECORD") == 0 ? "loop.rec.trace" : "loop.rec.replay.trace"));
  }
  static std::vector<std::string> FramesAndEnd(const std::vector<std::string>& trace) {
    std::vector<std::string> out = Matching(trace, "F ");
    for (const std::string& line : Matching(trace, "# end ")) out.push_back(line);
    return out;
  }
};

TEST_F(ReplayLoopTest, TwoReplaysGiveTheRecordedFrameHashesAndCounts) {
  std::vector<std::string> recorded = FramesAndEnd(Run("SALTMARROW_RECORD", 1000));
  ASSERT_EQ(Matching(recorded, "F ").size(), static_cast<size_t>(kFrames));
  std::string stream = ReadTextFile(Path("loop.rec"));
  for (const char* entry : {"V srand ", "V tsc.lo ", "V tsc.hi ", "V GetAsyncKeyState ", "B GetKeyboardState 256 ",
                            "V PeekMessageA 00000001", "B MSG 28 ", "V PeekMessageA 00000000"})
    EXPECT_NE(stream.find(entry), std::string::npos) << entry;
  EXPECT_EQ(FramesAndEnd(Run("SALTMARROW_REPLAY", 5000)), recorded);
  EXPECT_EQ(FramesAndEnd(Run("SALTMARROW_REPLAY", 9000)), recorded);
}

TEST_F(ReplayLoopTest, APerturbedValueShowsAtItsFrameFirst) {
  std::vector<std::string> recorded = Matching(Run("SALTMARROW_RECORD", 1000), "F ");
  std::vector<std::string> stream = ReadLines(Path("loop.rec"));
  // The third frame's timeGetTime gets one more millisecond.
  int frame = 1, changed = 0;
  std::string text;
  for (std::string& line : stream) {
    if (line == "V PeekMessageA 00000000") ++frame;
    if (frame == 3 && !changed && line.rfind("V timeGetTime ", 0) == 0) {
      line.back() = line.back() == 'f' ? '0' : static_cast<char>(line.back() + 1);
      changed = 1;
    }
    text += line + "\r\n";
  }
  ASSERT_EQ(changed, 1);
  Write(Path("loop.rec"), text);
  std::vector<std::string> replayed = Matching(Run("SALTMARROW_REPLAY", 5000), "F ");
  ASSERT_EQ(replayed.size(), recorded.size());
  size_t first = 0;
  while (first < recorded.size() && recorded[first] == replayed[first]) ++first;
  EXPECT_EQ(first, 2u) << "the first differing frame is frame 3";
}

TEST_F(ReplayLoopTest, ATagOutOfOrderIsAMismatchAtItsFrame) {
  Run("SALTMARROW_RECORD", 1000);
  std::string text = ReadTextFile(Path("loop.rec"));
  size_t at = text.find("V tsc.hi ", text.find("V PeekMessageA 00000000"));
  ASSERT_NE(at, std::string::npos);
  text.replace(at, 8, "V tsc.XX");
  Write(Path("loop.rec"), text);
  EXPECT_EXIT(Run("SALTMARROW_REPLAY", 5000), ::testing::ExitedWithCode(3), "");
  std::vector<std::string> reports = Matching(log_.Lines(), "replay: MISMATCH at entry ");
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_NE(reports[0].find(", frame 1): expected value tag 'tsc.hi', recorded tag 'tsc.XX'"), std::string::npos)
      << reports[0];
}

TEST_F(ReplayLoopTest, RecordedWindowTokensOtherThanZeroAndOneAreMalformed) {
  uint8_t packed[kRecordedMessageSize] = {};
  WindowMessage message{};
  message.message = WM_KEYDOWN;
  message.wParam = 0x41;
  PackMessage(packed, message);
  WindowMessage back{};
  ASSERT_EQ(UnpackMessage(&back, packed), 1);
  EXPECT_EQ(back.window, nullptr);
  EXPECT_EQ(back.wParam, 0x41u);
  for (uint8_t token : {2, 0x80}) {
    packed[0] = token;
    EXPECT_EQ(UnpackMessage(&back, packed), 0) << int(token);
  }
  setenv("SALTMARROW_REPLAY_ON_MISMATCH", "live", 1);
  std::string text = "SALTMARROW-REC 2\nV PeekMessageA 1\nB MSG 28 02000000" + std::string(48, '0') + "\n";
  ASSERT_EQ(ReplayLoadStreamForTest(text.data(), text.size()), 1);
  MSG got{};
  EXPECT_EQ(PeekMessageA(&got, nullptr, 0, 0, PM_REMOVE), 0);
  EXPECT_EQ(log_.Count("replay: MISMATCH at entry 2 (.rec line 4, frame 0): MSG: recorded window token 00000002"), 1);
}

TEST_F(ReplayLoopTest, ReplayedKeyboardStateIsTheRecordedArrayAndActivationsComeDue) {
  std::string keys(512, '0');
  keys.replace(2 * 17, 2, "80");
  std::string text = "SALTMARROW-REC 2\nV GetKeyboardState 1\nB GetKeyboardState 256 " + keys +
                     "\nV GetAsyncKeyState 8001\nV PeekMessageA 0\n";
  ASSERT_EQ(ReplayLoadStreamForTest(text.data(), text.size()), 1);
  uint8_t array[256];
  memset(array, 0x55, sizeof array);
  EXPECT_EQ(GetKeyboardState(array), 1);
  EXPECT_EQ(array[17], 0x80);
  EXPECT_EQ(array[16], 0);
  EXPECT_EQ(GetAsyncKeyState(0x20), 0x8001u);  // another key than recorded: the recorded state
  MSG got{};
  EXPECT_EQ(PeekMessageA(&got, nullptr, 0, 0, PM_REMOVE), 0);
  EXPECT_EQ(ReplayMode(), kReplayReplay);
}

}  // namespace
