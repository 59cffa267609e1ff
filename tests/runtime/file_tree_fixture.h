// A scratch data tree as the working directory (the game's paths are
// relative to it), the log redirected into it and the file trace lines
// collected.
#pragma once

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <string>
#include <vector>

#include "fixtures/process_runner.h"
#include "runtime/file_trace.h"
#include "runtime/log.h"
#include "runtime/path_map.h"

class FileTree : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = MakeTempDirectory();
    ASSERT_FALSE(root_.empty());
    ASSERT_NE(getcwd(savedDirectory_, sizeof savedDirectory_), nullptr);
    ASSERT_EQ(chdir(root_.c_str()), 0);
    strcpy(savedLog_, g_logPath);
    strcpy(g_logPath, (root_ + "/test.log").c_str());
    PathMapReset();
    Lines().clear();
    SetFileTraceObserver([](const char* line) { Lines().push_back(line); });
  }
  void TearDown() override {
    SetFileTraceObserver(nullptr);
    strcpy(g_logPath, savedLog_);
    EXPECT_EQ(chdir(savedDirectory_), 0);
  }

  static std::vector<std::string>& Lines() {
    static std::vector<std::string> lines;
    return lines;
  }
  std::string LastTrace() const { return Lines().empty() ? "" : Lines().back(); }

  void Make(const std::string& relative) { mkdir(relative.c_str(), 0755); }
  void Put(const std::string& relative, const std::string& bytes) {
    FILE* file = fopen(relative.c_str(), "wb");
    ASSERT_NE(file, nullptr) << relative;
    fwrite(bytes.data(), 1, bytes.size(), file);
    fclose(file);
  }
  std::string Get(const std::string& relative) { return ReadTextFile(relative); }
  bool Exists(const std::string& relative) {
    struct stat info;
    return lstat(relative.c_str(), &info) == 0;
  }
  std::vector<std::string> LogLines() { return ReadLines(root_ + "/test.log"); }
  int CountLogLines(const std::string& text) {
    int count = 0;
    for (const std::string& line : LogLines()) count += line.find(text) != std::string::npos;
    return count;
  }

  std::string root_;
  char savedDirectory_[4096];
  char savedLog_[kLogPathSize];
};
