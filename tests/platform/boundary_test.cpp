// The path guard and the boundary trace.
#include <string>

#include "platform/replay/frame_hash.h"
#include "replay_fixture.h"
#include "runtime/replay/boundary_trace.h"
#include "runtime/replay/path_guard.h"

namespace {

class BoundaryTest : public ReplayTest {
 protected:
  void SetUp() override {
    ReplayTest::SetUp();
    BoundaryPathGuardReset();
    setenv("SALTMARROW_PATH_GUARD", "1", 1);
  }
  void TearDown() override {
    unsetenv("SALTMARROW_PATH_GUARD");
    BoundaryPathGuardReset();
    ReplayTest::TearDown();
  }
  std::vector<std::string> Guarded() { return Matching(log_.Lines(), "path-guard: "); }
};

TEST_F(BoundaryTest, PathGuardNamesTheFirstReasonThatApplies) {
  struct Case {
    std::string path;
    const char* reason;  // null: nothing logged
  } cases[] = {
      {std::string(300, 'a'), "longer than MAX_PATH"},
      {std::string(300, 'a') + "\t", "byte outside printable ASCII"},
      {"data/map.qxt/x", "a second path behind the extension"},
      {"data/map.qxt/../x", nullptr},
      {"data/map.qx/", nullptr},
      {"save\\00.sav\\x.cfg", nullptr},
      {"Data/a.long/b", "a second path behind the extension"},
      {"Data/ok.sav", nullptr},
  };
  for (const Case& c : cases) {
    size_t before = Guarded().size();
    BoundaryPathGuard("fopen", c.path.c_str(), reinterpret_cast<const void*>(&BoundaryPathGuard));
    std::vector<std::string> lines = Guarded();
    if (c.reason == nullptr) {
      EXPECT_EQ(lines.size(), before) << c.path;
      continue;
    }
    ASSERT_EQ(lines.size(), before + 1) << c.path;
    EXPECT_EQ(lines.back().rfind(std::string("path-guard: fopen: ") + c.reason + "; " +
                                     std::to_string(c.path.size()) + " bytes at ",
                                 0),
              0u)
        << lines.back();
    EXPECT_NE(lines.back().find("(saltmarrow-reference.exe+0x"), std::string::npos) << lines.back();
  }
}

TEST_F(BoundaryTest, PathGuardDumpsAtMostSixtyFourBytesAndNoMoreThanThePath) {
  std::string shortPath = "a\x01" "b";
  BoundaryPathGuard("open", shortPath.c_str(), nullptr);
  std::string longPath = std::string(99, 'x') + "\x7f";
  BoundaryPathGuard("open", longPath.c_str(), nullptr);
  std::vector<std::string> lines = Guarded();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_NE(lines[0].find("(other module+0x0): 61 01 62 |a.b|"), std::string::npos) << lines[0];
  std::string hex, text(64, 'x');
  for (int i = 0; i < 64; ++i) hex += "78 ";
  EXPECT_NE(lines[1].find(": " + hex + "|" + text + "|"), std::string::npos) << lines[1];
}

TEST_F(BoundaryTest, PathGuardIsOffUnlessItsSwitchBeginsWithOne) {
  for (const char* value : {"0", ""}) {
    BoundaryPathGuardReset();
    setenv("SALTMARROW_PATH_GUARD", value, 1);
    BoundaryPathGuard("fopen", "a\tb", nullptr);
  }
  EXPECT_TRUE(Guarded().empty());
}

TEST_F(BoundaryTest, ATraceWithoutRecordingGetsBoundaryLinesButNoFrames) {
  BoundaryTrace("fopen %s %s %s", "before", "r", "ok");
  Start("SALTMARROW_TRACE", Path("plain.trace"));
  BoundaryTrace("fopen %s %s %s", "Data/a.txt", "rb", "ok");
  ReplayFrame();
  std::string big(2000, 'y');
  BoundaryTrace("%s", big.c_str());
  ReplayShutdown();
  std::vector<std::string> trace = ReadLines(Path("plain.trace"));
  ASSERT_EQ(trace.size(), 4u);
  EXPECT_EQ(trace[0], "# saltmarrow trace mode=off rec=-");
  EXPECT_EQ(trace[1], "fopen Data/a.txt rb ok");
  EXPECT_EQ(trace[2], std::string(1022, 'y'));
  EXPECT_EQ(trace[3], "# end frames=0 entries=0");
  EXPECT_TRUE(log_.Has("replay: off; trace " + Path("plain.trace")));
}

}  // namespace
