// A log file of the test's own for reports written by a child process.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>

#include "runtime/log.h"

struct ChildLogFixture : ::testing::Test {
  std::string logPath;

  void SetUp() override {
    std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    for (char& c : name)
      if (c == '/') c = '_';
    logPath = ::testing::TempDir() + "sm_" + name + "_" + std::to_string(getpid()) + ".log";
    std::remove(logPath.c_str());
  }
  // SM_KEEP_TEST_LOGS keeps the files for a look at the reports.
  void TearDown() override {
    if (getenv("SM_KEEP_TEST_LOGS") == nullptr) std::remove(logPath.c_str());
  }

  // Called in the child: every later log write goes to the test's file.
  void UseLog() const {
    strncpy(g_logPath, logPath.c_str(), sizeof g_logPath - 1);
    CloseLog(OpenLog("w"));
  }

  std::string Log() const {
    std::ifstream in(logPath, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }

  static int Count(const std::string& text, const std::string& part) {
    int n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
  }
};

#define EXPECT_HAS(text, part) EXPECT_NE((text).find(part), std::string::npos) << "missing: " << (part) << "\n" << (text)
