// The test runner's own bound on a child: a child whose time runs out is
// ended by SIGALRM, and where gdb is there its threads' stacks are kept in
// what it wrote to standard error, so a hang in CI says where it hung.
#include <gtest/gtest.h>

#include <signal.h>

#include <cstdlib>

#include "fixtures/process_runner.h"

TEST(ProcessRunner, AChildPastItsTimeIsEndedWithItsStacksKept) {
  ProcessOptions options;
  options.arguments = {"-c", "echo started >&2; exec sleep 600"};
  options.timeoutSeconds = 1;
  ProcessResult result = RunProcess("/bin/sh", options);
  EXPECT_FALSE(result.exited);
  EXPECT_EQ(result.signal, SIGALRM);
  EXPECT_EQ(result.standardError.rfind("started\n", 0), 0u) << result.standardError;
  if (std::system("command -v gdb >/dev/null") == 0) {
    EXPECT_NE(result.standardError.find("--- the threads of the child whose time ran out:"), std::string::npos)
        << result.standardError;
  }
}
