// The log lines written while a capture lives, SALTMARROW_LOG naming a
// scratch file of its own (tests run side by side).
#pragma once

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "fixtures/process_runner.h"
#include "runtime/log.h"

class LogCapture {
 public:
  explicit LogCapture(const char* name = "ships_test.log") : path_(MakeTempDirectory() + "/" + name) {
    std::strcpy(saved_, g_logPath);
    setenv("SALTMARROW_LOG", path_.c_str(), 1);
    StartLog();
  }
  ~LogCapture() {
    std::strcpy(g_logPath, saved_);
    unsetenv("SALTMARROW_LOG");
    std::remove(path_.c_str());
  }
  std::vector<std::string> Lines(const std::string& prefix) const {
    std::vector<std::string> out;
    std::ifstream in(path_);
    for (std::string line; std::getline(in, line);) {
      if (!line.empty() && line.back() == '\r') line.pop_back();
      if (line.rfind(prefix, 0) == 0) out.push_back(line);
    }
    return out;
  }

 private:
  char saved_[kLogPathSize];
  std::string path_;
};
