#include "runtime/log.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "fixtures/process_runner.h"

namespace {

// Points the log at a fresh file for one test and puts the old path back.
class LogFile : public ::testing::Test {
 protected:
  void SetUp() override {
    strcpy(saved_, g_logPath);
    path_ = MakeTempDirectory() + "/test.log";
    strcpy(g_logPath, path_.c_str());
  }
  void TearDown() override { strcpy(g_logPath, saved_); }
  std::string path_;
  char saved_[kLogPathSize];
};

}  // namespace

TEST_F(LogFile, LinesAreAppendedWithCrLf) {
  CloseLog(OpenLog("w"));
  ReferenceLog("first %lu", 7u);
  ReferenceLog("second %s", "x");
  EXPECT_EQ(ReadTextFile(path_), "first 7\r\nsecond x\r\n");
}

TEST_F(LogFile, WriteWithModeWTruncates) {
  ReferenceLog("old");
  CloseLog(OpenLog("w"));
  ReferenceLog("new");
  EXPECT_EQ(ReadTextFile(path_), "new\r\n");
}

TEST_F(LogFile, EmbeddedNewlinesBecomeCrLfInRawWrites) {
  int log = OpenLog("a");
  ASSERT_GE(log, 0);
  LogWrite(log, "\n=== %s ===\n", "report");
  CloseLog(log);
  EXPECT_EQ(ReadTextFile(path_), "\r\n=== report ===\r\n");
}

TEST_F(LogFile, UnopenableLogIsSilentlySkipped) {
  strcpy(g_logPath, "/proc/no-such-directory/x.log");
  EXPECT_EQ(OpenLog("a"), -1);
  ReferenceLog("nothing happens");  // must not crash
}

TEST(DefaultLogPath, BesideTheExecutableOrTheBareName) {
  char buffer[kLogPathSize];
  DefaultLogPath(buffer, sizeof buffer);
  std::string binary = SM_BINARY_PATH;  // same directory as the test binaries
  std::string path = buffer;
  EXPECT_EQ(path.substr(path.rfind('/') + 1), "saltmarrow-reference.log");
  EXPECT_EQ(path[0], '/');

  // When the directory and the name do not fit, the bare name, cut to fit.
  char small[10];
  DefaultLogPath(small, sizeof small);
  EXPECT_STREQ(small, "saltmarro");
}

TEST(RuntimeAddressInThisImage, CodeAndDataInsideHeapOutside) {
  static int data;
  auto heap = std::make_unique<int>(0);
  EXPECT_EQ(RuntimeAddressInThisImage(reinterpret_cast<uintptr_t>(&RuntimeNoteFrame)), 1);
  EXPECT_EQ(RuntimeAddressInThisImage(reinterpret_cast<uintptr_t>(&data)), 1);
  EXPECT_EQ(RuntimeAddressInThisImage(reinterpret_cast<uintptr_t>(heap.get())), 0);
}

TEST(RuntimeNoteFrame, CountsPresentedFrames) {
  uint32_t before = g_framesPresented;
  RuntimeNoteFrame();
  RuntimeNoteFrame();
  EXPECT_EQ(g_framesPresented, before + 2);
}
