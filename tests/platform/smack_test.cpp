#include "platform/smack.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "fixtures/process_runner.h"
#include "runtime/low_place.h"
#include "runtime/replay/replay.h"
#include "smack_fixture.h"
#include "test_log.h"

namespace {

// The door as a recording would answer: listed tags take their recorded
// value; every value that passes is noted.
std::map<std::string, uint64_t> g_recorded;
std::vector<std::string> g_entries;
uint64_t RecordedDoor(const char* tag, uint64_t value) {
  auto found = g_recorded.find(tag);
  uint64_t answer = found != g_recorded.end() ? found->second : value;
  g_entries.push_back(std::string(tag) + "=" + std::to_string(answer));
  return answer;
}

class SmackInterfaceTest : public SmackPlayerTest {
 protected:
  void SetUp() override {
    SmackPlayerTest::SetUp();
    SmackBackend();
    SmackBuiltinSetLogger(SmackBuiltinLogSink);
    g_recorded.clear();
    g_entries.clear();
    SmackUseValueDoorForTest(RecordedDoor);
    MakeFakeFrames(5);
    path = MakeTempDirectory() + "/movie.smk";
    std::vector<uint8_t> bytes = header.Bytes();
    FILE* out = fopen(path.c_str(), "wb");
    ASSERT_NE(out, nullptr);
    fwrite(bytes.data(), 1, bytes.size(), out);
    fclose(out);
  }
  void TearDown() override {
    ReplaySetModeForTest(kReplayOff);
    SmackUseValueDoorForTest(nullptr);
    unlink(path.c_str());
    SmackPlayerTest::TearDown();
  }
  static const SmackGameView& View(SmackHandle* h) { return *reinterpret_cast<const SmackGameView*>(h); }
  std::string path;
};

TEST_F(SmackInterfaceTest, WithoutRecordOrReplayTheGameHoldsTheRealHandle) {
  SmackHandle* h = SmackOpen(path.c_str(), 0, 0);
  ASSERT_NE(h, nullptr);
  EXPECT_EQ(ProxyOf(h), nullptr);
  EXPECT_EQ(RealHandle(h), h);
  EXPECT_LT(reinterpret_cast<uintptr_t>(h) + kSmackHandleSize, kLow4GB);
  SmackNextFrame(h);
  EXPECT_EQ(View(h).frameNumber, 1u);
  EXPECT_EQ(View(h).header[3], 5u);
  SmackClose(h);
  std::vector<std::string> expected = {"smk.open=1", "smk.next=0"};
  EXPECT_EQ(g_entries, expected);
}

TEST_F(SmackInterfaceTest, UnderRecordEveryResultPassesTheDoorInCallOrder) {
  ReplaySetModeForTest(kReplayRecord);
  SmackHandle* h = SmackOpen(path.c_str(), 0xFE000, 0);
  ASSERT_NE(h, nullptr);
  ASSERT_NE(ProxyOf(h), nullptr);
  EXPECT_EQ(ProxyOf(h), &g_smackProxies[0]);
  uint8_t dest[8 * 4];
  EXPECT_EQ(SmackWait(h), 0u);
  SmackToBuffer(h, 0, 0, 8, 4, dest, 0);
  SmackDoFrame(h);
  EXPECT_EQ(dest[0], 1);
  SmackNextFrame(h);
  SmackSoundInTrack(h, 0xFE000);
  EXPECT_EQ(SmackVolumePan(h, 0xFE000, 100, 0x8000), 0u);
  SmackClose(h);
  EXPECT_EQ(g_smackProxies[0].real, nullptr);
  std::vector<std::string> expected = {
      "smk.open=1",  "smk.frames=5", "smk.framenum=0", "smk.wait=0",     "smk.frame=0",  "smk.frames=5",
      "smk.framenum=0", "smk.next=0", "smk.frames=5", "smk.framenum=1", "smk.intrack=0"};
  EXPECT_EQ(g_entries, expected);
}

TEST_F(SmackInterfaceTest, UnderReplayTheProxyShowsTheRecordedCounters) {
  ReplaySetModeForTest(kReplayReplay);
  g_recorded["smk.framenum"] = 3;
  g_recorded["smk.frames"] = 9;
  g_recorded["smk.wait"] = 1;
  SmackHandle* h = SmackOpen(path.c_str(), 0, 0);
  ASSERT_NE(h, nullptr);
  SmackHandle* real = RealHandle(h);
  ASSERT_NE(real, h);
  EXPECT_EQ(View(h).frameNumber, 3u);
  EXPECT_EQ(View(h).header[3], 9u);
  EXPECT_EQ(real->game.frameNumber, 0u);
  EXPECT_EQ(SmackWait(h), 1u);
  // The mirror is refreshed only at open, frame and next: live palette here.
  real->game.palette[0] = 77;
  EXPECT_NE(View(h).palette[0], 77);
  SmackNextFrame(h);
  EXPECT_EQ(View(h).palette[0], 77);
  EXPECT_EQ(real->game.frameNumber, 1u);
  EXPECT_EQ(View(h).frameNumber, 3u);
  SmackClose(h);
}

TEST_F(SmackInterfaceTest, ANinthMovieUnderRecordIsHandedOutUnwrapped) {
  ReplaySetModeForTest(kReplayRecord);
  SmackHandle* handles[9];
  testing::internal::CaptureStderr();
  for (SmackHandle*& h : handles) {
    h = SmackOpen(path.c_str(), 0, 0);
    ASSERT_NE(h, nullptr);
  }
  std::string errors = testing::internal::GetCapturedStderr();
  for (int i = 0; i < 8; ++i) EXPECT_EQ(ProxyOf(handles[i]), &g_smackProxies[i]);
  EXPECT_EQ(ProxyOf(handles[8]), nullptr);
  EXPECT_NE(errors.find("replay: more than 8 Smack handles open; this one is not replayed"), std::string::npos);
  SmackClose(handles[3]);
  SmackHandle* again = SmackOpen(path.c_str(), 0, 0);
  EXPECT_EQ(ProxyOf(again), &g_smackProxies[3]);
  handles[3] = again;
  for (SmackHandle* h : handles) SmackClose(h);
  for (const SmackProxy& proxy : g_smackProxies) EXPECT_EQ(proxy.real, nullptr);
}

TEST_F(SmackInterfaceTest, AReplayedOpenThatFailsLiveEndsWithExitCode3) {
  ReplaySetModeForTest(kReplayReplay);
  g_recorded["smk.open"] = 1;
  EXPECT_EXIT(SmackOpen("missing/movie.smk", 0, 0), testing::ExitedWithCode(3),
              "replay: SmackOpen\\(missing/movie.smk\\) failed but succeeded in the recording; exiting \\(3\\)");
}

TEST_F(SmackInterfaceTest, AReplayedOpenThatFailedInTheRecordingClosesTheLiveMovie) {
  ReplaySetModeForTest(kReplayReplay);
  g_recorded["smk.open"] = 0;
  int closed = g_fake.closed;
  EXPECT_EQ(SmackOpen(path.c_str(), 0, 0), nullptr);
  EXPECT_EQ(g_fake.closed, closed + 1);
  for (const SmackProxy& proxy : g_smackProxies) EXPECT_EQ(proxy.real, nullptr);
}

TEST_F(SmackInterfaceTest, TheBackendIsAlwaysTheBuiltinPlayer) {
  struct {
    const char* value;
    std::string logLine, boundaryLine;
  } cases[] = {
      {"DLL",
       "smack: SALTMARROW_SMACK=dll is refused on x64 - SMACKW32.DLL is a 32-bit DLL that no 64-bit process can load; "
       "using the builtin decoder",
       "runtime: SALTMARROW_SMACK=dll is 32-bit only; using the builtin decoder"},
      {"Builtin", "", ""},
      {"ffmpeg", "smack: SALTMARROW_SMACK=ffmpeg is neither dll nor builtin; using the default",
       "runtime: SALTMARROW_SMACK=ffmpeg is neither dll nor builtin; using the default"},
      {"a-value-far-too-long", "", ""},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.value);
    TestLog log;
    setenv("SALTMARROW_SMACK", c.value, 1);
    SmackResetBackendForTest();
    testing::internal::CaptureStderr();
    EXPECT_EQ(SmackUseMMX(1), 1u);
    std::string errors = testing::internal::GetCapturedStderr();
    EXPECT_EQ(g_smackBackend, kSmackBackendBuiltin);
    EXPECT_EQ(log.Count("smack: SALTMARROW_SMACK="), c.logLine.empty() ? 0 : 1);
    if (!c.logLine.empty()) {
      EXPECT_TRUE(log.Has(c.logLine));
    }
    EXPECT_EQ(errors.find("runtime: SALTMARROW_SMACK=") != std::string::npos, !c.boundaryLine.empty());
    if (!c.boundaryLine.empty()) {
      EXPECT_NE(errors.find(c.boundaryLine), std::string::npos);
    }
    EXPECT_EQ(log.Count("smack: builtin decoder: the smk adapter over ffmpeg libavcodec "), 1);
  }
  unsetenv("SALTMARROW_SMACK");
}

}  // namespace
