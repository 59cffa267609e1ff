// The placement cursor, its counters and the arena are process-wide: each
// case runs in a fresh copy of the test program, with a log of its own.
#pragma once

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>
#include <sys/personality.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "fixtures/process_runner.h"
#include "runtime/arena.h"
#include "runtime/log.h"

// The child is a new exec of this program without address randomisation:
// otherwise the brk heap lands anywhere in the gigabyte above the image,
// often inside the arena's home at 0x20000000. Failed assertions of the
// child are written to its stderr, which the parent shows.
template <typename Body>
void RunInFreshChild(Body body) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  int persona = personality(0xffffffff);
  personality(static_cast<unsigned long>(persona) | ADDR_NO_RANDOMIZE);
  EXPECT_EXIT(
      {
        ::testing::TestPartResultArray results;
        {
          ::testing::ScopedFakeTestPartResultReporter intercept(
              ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ALL_THREADS, &results);
          body();
        }
        int failed = 0;
        for (int i = 0; i < results.size(); ++i) {
          const ::testing::TestPartResult& r = results.GetTestPartResult(i);
          if (!r.failed()) continue;
          failed = 1;
          fprintf(stderr, "%s:%d: %s\n", r.file_name() ? r.file_name() : "?", r.line_number(), r.message());
        }
        _exit(failed);
      },
      ::testing::ExitedWithCode(0), "");
  personality(static_cast<unsigned long>(persona));
}

inline ArenaBlockHeader* HeaderOf(void* payload) {
  return reinterpret_cast<ArenaBlockHeader*>(payload) - 1;
}

// Puts the arena's variables of one case in place before the arena reads them.
inline void SetHeapEnvironment(const char* heap, const char* check, const char* watch = nullptr) {
  heap ? setenv("SALTMARROW_HEAP", heap, 1) : unsetenv("SALTMARROW_HEAP");
  check ? setenv("SALTMARROW_HEAP_CHECK", check, 1) : unsetenv("SALTMARROW_HEAP_CHECK");
  watch ? setenv("SALTMARROW_HEAP_WATCH", watch, 1) : unsetenv("SALTMARROW_HEAP_WATCH");
}

inline std::string UseFreshLog() {
  std::string path = MakeTempDirectory() + "/test.log";
  strcpy(g_logPath, path.c_str());
  return path;
}

inline int CountLines(const std::vector<std::string>& lines, const std::string& prefix) {
  return static_cast<int>(
      std::count_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.rfind(prefix, 0) == 0; }));
}

inline bool HasLine(const std::vector<std::string>& lines, const std::string& line) {
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}
