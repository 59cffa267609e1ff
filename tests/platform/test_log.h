// Points the log at a fresh file for one test and reads its lines back.
#pragma once

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "fixtures/process_runner.h"
#include "runtime/log.h"

class TestLog {
 public:
  TestLog() {
    strcpy(saved_, g_logPath);
    path_ = MakeTempDirectory() + "/test.log";
    strcpy(g_logPath, path_.c_str());
  }
  ~TestLog() { strcpy(g_logPath, saved_); }
  std::vector<std::string> Lines() const { return ReadLines(path_); }
  // How many lines begin with prefix.
  long Count(const std::string& prefix) const {
    std::vector<std::string> lines = Lines();
    return std::count_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.rfind(prefix, 0) == 0; });
  }
  bool Has(const std::string& line) const {
    std::vector<std::string> lines = Lines();
    return std::find(lines.begin(), lines.end(), line) != lines.end();
  }

 private:
  std::string path_;
  char saved_[kLogPathSize];
};
