// A fresh directory as the current one, the replay layer reset around each
// test, and small readers for streams and traces.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "fixtures/process_runner.h"
#include "platform/replay/replay_start.h"
#include "runtime/replay/replay.h"
#include "test_log.h"

class ReplayTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ReplayResetForTest();
    for (const char* name : kSettings) unsetenv(name);
    char here[4096];
    saved_ = getcwd(here, sizeof here) != nullptr ? here : "/";
    dir_ = MakeTempDirectory();
    ASSERT_EQ(chdir(dir_.c_str()), 0);
  }
  void TearDown() override {
    ReplayResetForTest();
    for (const char* name : kSettings) unsetenv(name);
    EXPECT_EQ(chdir(saved_.c_str()), 0);
  }
  // Starts the layer with one setting, as the process does.
  void Start(const char* name, const std::string& value) {
    setenv(name, value.c_str(), 1);
    ReplayInitialize();
  }
  std::string Path(const std::string& name) const { return dir_ + "/" + name; }
  static void Write(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary);
    out << text;
  }
  static std::vector<std::string> Matching(const std::vector<std::string>& lines, const std::string& prefix) {
    std::vector<std::string> out;
    for (const std::string& l : lines)
      if (l.rfind(prefix, 0) == 0) out.push_back(l);
    return out;
  }

  static constexpr const char* kSettings[] = {
      "SALTMARROW_RECORD",         "SALTMARROW_REPLAY",        "SALTMARROW_TRACE",
      "SALTMARROW_REC_THREADS",    "SALTMARROW_DUMP",          "SALTMARROW_DUMP_FRAME",
      "SALTMARROW_DUMP_AFTER",     "SALTMARROW_REPLAY_ACTIVATE", "SALTMARROW_REPLAY_ON_MISMATCH",
      "SALTMARROW_TRACE_AT_LINE",  "SALTMARROW_TRACE_GLOBALS"};
  std::string saved_;
  std::string dir_;
  TestLog log_;
};
