// The stream writer and reader on stream texts.
#include <cstring>
#include <thread>
#include <string>

#include "platform/replay/frame_hash.h"
#include "platform/replay/replay_start.h"
#include "replay_fixture.h"
#include "runtime/replay/replay.h"

namespace {

class ReplayStreamTest : public ReplayTest {
 protected:
  std::vector<std::string> Record(void (*calls)()) {
    Start("SALTMARROW_RECORD", Path("run.rec"));
    calls();
    ReplayShutdown();
    return ReadLines(Path("run.rec"));
  }
  void Load(const std::string& text) { ASSERT_EQ(ReplayLoadStreamForTest(text.data(), text.size()), 1); }
  void Live() { setenv("SALTMARROW_REPLAY_ON_MISMATCH", "live", 1); }
};

TEST_F(ReplayStreamTest, RunsCollapseIntoRepeatEntriesAndBuffersBreakThem) {
  std::vector<std::string> lines = Record([] {
    for (int i = 0; i < 5; ++i) ReplayValue("GetTickCount", 255);
    ReplayValue("timeGetTime", 255);
    for (int i = 0; i < 3; ++i) ReplayValue("GetAsyncKeyState", 0x8000);
    uint8_t bytes[3] = {0x00, 0xab, 0x7f};
    ReplayBytes("dis", bytes, 3);
    ReplayBytes("empty", bytes, 0);
  });
  // Every recording opens with the game image's layout.
  char layout[32];
  snprintf(layout, sizeof layout, "V image.layout %08x", ImageLayoutHash());
  std::vector<std::string> expected = {"SALTMARROW-REC 2",       layout,
                                       "V GetTickCount 000000ff", "R 4",
                                       "V timeGetTime 000000ff",  "V GetAsyncKeyState 00008000",
                                       "R 2",                     "B dis 3 00ab7f",
                                       "B empty 0 "};
  EXPECT_EQ(lines, expected);
  std::vector<std::string> trace = ReadLines(Path("run.rec.trace"));
  ASSERT_FALSE(trace.empty());
  EXPECT_EQ(trace.front(), "# saltmarrow trace mode=record rec=" + Path("run.rec"));
  EXPECT_EQ(trace.back(), "# end frames=0 entries=12");
}

TEST_F(ReplayStreamTest, ReaderAnswersRunsShortAndUpperCaseDigitsAndBuffers) {
  Load("SALTMARROW-REC 2\r\nV GetTickCount 000000ff\r\nR 4\r\n\r\n   \r\nV timeGetTime 1A\r\nB dis 3 00AB7f\r\n");
  for (int i = 0; i < 5; ++i) EXPECT_EQ(ReplayValue("GetTickCount", 7), 0xffu) << i;
  EXPECT_EQ(ReplayValue("timeGetTime", 7), 0x1au);
  uint8_t bytes[3] = {};
  ReplayBytes("dis", bytes, 3);
  EXPECT_EQ(bytes[1], 0xab);
  EXPECT_EQ(bytes[2], 0x7f);
  EXPECT_EQ(ReplayMode(), kReplayReplay);
  // The end of the stream: the live value, and the rest of the run is live.
  EXPECT_EQ(ReplayValue("GetTickCount", 99), 99u);
  EXPECT_EQ(ReplayMode(), kReplayOff);
  EXPECT_TRUE(log_.Has("replay: replay stream exhausted after 7 entries at frame 0; continuing live"));
}

TEST_F(ReplayStreamTest, FirstLinesOtherThanVersionOneOrTwoAreRefused) {
  for (const char* text : {"SALTMARROW-REC 3\n", "SALTMARROW-REC\n", "hello\n", "", "SALTMARROW-REC 22\n"})
    EXPECT_EQ(ReplayLoadStreamForTest(text, strlen(text)), 0) << text;
  EXPECT_EQ(ReplayLoadStreamForTest("SALTMARROW-REC 1\n", 17), 1);
}

TEST_F(ReplayStreamTest, VersionOneSkipsLegacyClockEntriesWithOneNote) {
  Load("SALTMARROW-REC 1\nV dsb.play 10\nR 2\nV dsb.write 20\nV timeGetTime 5\nV dsb.play 30\nB MSG 1 01\n");
  EXPECT_EQ(ReplayValue("timeGetTime", 0), 5u);
  uint8_t byte = 0;
  ReplayBytes("MSG", &byte, 1);
  EXPECT_EQ(byte, 1);
  EXPECT_EQ(log_.Count("replay: version-1 stream: skipping the recorded Smacker clock read 'dsb.play' at .rec line 2"),
            1);
  EXPECT_EQ(log_.Count("replay: MISMATCH"), 0);
}

TEST_F(ReplayStreamTest, VersionTwoMismatchReportsAndExitsThree) {
  EXPECT_EXIT(
      {
        Load("SALTMARROW-REC 2\nV dsb.play 10\n");
        ReplayValue("timeGetTime", 0);
      },
      ::testing::ExitedWithCode(3), "");
  EXPECT_TRUE(log_.Has("replay: MISMATCH at entry 1 (.rec line 2, frame 0): expected value tag 'timeGetTime', "
                       "recorded tag 'dsb.play' (value 00000010)"));
  EXPECT_EQ(log_.Count("replay: MISMATCH window: sdl layer, game window "), 1);
}

TEST_F(ReplayStreamTest, OnlyTheExactWordLiveContinuesAfterAMismatch) {
  setenv("SALTMARROW_REPLAY_ON_MISMATCH", "LIVE", 1);
  EXPECT_EXIT(
      {
        Load("SALTMARROW-REC 2\nB MSG 1 00\n");
        ReplayValue("PeekMessageA", 0);
      },
      ::testing::ExitedWithCode(3), "");
  Live();
  Load("SALTMARROW-REC 2\nB MSG 1 00\nV GetTickCount 5\n");
  EXPECT_EQ(ReplayValue("PeekMessageA", 42), 42u);
  EXPECT_EQ(ReplayMode(), kReplayOff);
  EXPECT_EQ(ReplayValue("GetTickCount", 6), 6u);
  EXPECT_TRUE(log_.Has("replay: MISMATCH at entry 1 (.rec line 2, frame 0): expected value 'PeekMessageA', recorded "
                       "entry is a byte buffer 'MSG'"));
  EXPECT_EQ(log_.Count("replay: MISMATCH: continuing live from here"), 1);
}

// Each damaged text gives its mismatch (or the end of the replay) and the
// buffer keeps what was decoded before the damage.
TEST_F(ReplayStreamTest, MalformedEntriesAreReportedNeverReadPast) {
  Live();
  struct Case {
    std::string text;
    bool bytes;
    const char* report;
  } cases[] = {
      {"V\n", false, "malformed entry: missing tag"},
      {"V GetTickCount", false, "malformed entry: missing value"},
      {"V GetTickCount   \r\n", false, "malformed entry: missing value"},
      {"B dis 4 0a0b0", true, "buffer 'dis': truncated hex data at byte 2"},
      {"B dis 4 0a0bzz00", true, "buffer 'dis': truncated hex data at byte 2"},
      {"B dis 5 0a0b0c0d0e", true, "buffer 'dis': live length 4, recorded length 5"},
      {"B other 4 0a0b0c0d", true, "expected buffer tag 'dis', recorded tag 'other'"},
      {"V dis 1\nR 3\n", true, "expected byte buffer 'dis', recorded entry is a value 'dis'"},
      // Only the end of the stream ends a replay; a line that is no entry is damage.
      {"XX dis 1\n", false, "malformed entry: 'XX' is not an entry"},
      {"garbage in the middle\nV GetTickCount 5\n", false, "malformed entry: 'garbage' is not an entry"},
      // A number past its 32 bits is damage, not the number it wraps to.
      {"V GetTickCount 100000000\n", false, "malformed entry: value '100000000' is out of range"},
      {"V GetTickCount 0x1ffffffff\n", false, "malformed entry: value '0x1ffffffff' is out of range"},
      {"V GetTickCount 5\nR 4294967305\n", false, "malformed entry: repeat count '4294967305' is out of range"},
      {"V GetTickCount 5\nR 99999999999999999999\n", false, "repeat count '99999999999999999999' is out of range"},
      {"B dis 4294967300 0a0b0c0d", true, "malformed entry: value '4294967300' is out of range"},
  };
  for (const Case& c : cases) {
    size_t before = log_.Lines().size();
    Live();
    Load("SALTMARROW-REC 2\n" + c.text);
    uint8_t buffer[4] = {1, 2, 3, 4};
    if (c.bytes) ReplayBytes("dis", buffer, 4);
    else EXPECT_EQ(ReplayValue("GetTickCount", 77), 77u) << c.text;
    EXPECT_EQ(ReplayMode(), kReplayOff) << c.text;
    std::vector<std::string> lines = log_.Lines();
    lines.erase(lines.begin(), lines.begin() + static_cast<long>(before));
    std::vector<std::string> reports = Matching(lines, "replay: MISMATCH at entry ");
    if (c.report == nullptr) {
      EXPECT_TRUE(reports.empty()) << c.text;
      continue;
    }
    ASSERT_EQ(reports.size(), 1u) << c.text;
    EXPECT_NE(reports[0].find(c.report), std::string::npos) << reports[0];
    if (strstr(c.report, "truncated") != nullptr) {
      EXPECT_EQ(buffer[0], 0x0a);
      EXPECT_EQ(buffer[1], 0x0b);
      EXPECT_EQ(buffer[2], 3);
    }
  }
}

TEST_F(ReplayStreamTest, RepeatRunsMustBeEndedBeforeABufferOrAnotherTag) {
  Live();
  Load("SALTMARROW-REC 2\nV a 1\nR 2\n");
  EXPECT_EQ(ReplayValue("a", 0), 1u);
  EXPECT_EQ(ReplayValue("b", 9), 9u);
  EXPECT_TRUE(log_.Has("replay: MISMATCH at entry 1 (.rec line 4, frame 0): expected value tag 'b', recorded tag "
                       "'a' repeats (value 00000001)"));
}

// A run never spans two frames: one still pending at the frame's end (an
// empty queue repeated 4,294,967,295 times) is a mismatch, not endless frames.
TEST_F(ReplayStreamTest, ARunLeftAtTheEndOfAFrameIsAMismatch) {
  Live();
  Load("SALTMARROW-REC 2\nV PeekMessageA 0\nR 4294967295\n");
  EXPECT_EQ(ReplayValue("PeekMessageA", 1), 0u);
  ReplayFrame();
  EXPECT_EQ(ReplayMode(), kReplayOff);
  EXPECT_TRUE(log_.Has("replay: MISMATCH at entry 1 (.rec line 4, frame 0): recorded value 'PeekMessageA' still "
                       "repeats 4294967295 times at the end of the frame"));
}

TEST_F(ReplayStreamTest, UnscheduledThreadsGetLiveValuesAndLeaveNoEntry) {
  Load("SALTMARROW-REC 2\nV a 1\n");
  uint32_t seen = 0;
  std::thread other([&] { seen = ReplayValue("a", 5); });
  other.join();
  EXPECT_EQ(seen, 5u);
  EXPECT_EQ(ReplayValue("a", 0), 1u);
}

}  // namespace
