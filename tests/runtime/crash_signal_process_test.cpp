// The real game, signalled from outside while it runs its main loop: the
// crash report names the sender instead of a faulting address, reaches
// standard error when the log cannot be written, and names the game's own
// frames with file and line in every build type.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>

#include "fixtures/process_runner.h"

namespace {

struct SignalledRun {
  ProcessResult result;
  std::string log;
};

// Until the file holds then somewhere after first.
bool WaitForFileTextAfter(const std::string& path, const std::string& first, const std::string& then, int seconds) {
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
  while (std::chrono::steady_clock::now() < deadline) {
    std::string text = ReadTextFile(path);
    size_t at = text.find(first);
    if (at != std::string::npos && text.find(then, at + first.size()) != std::string::npos) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return false;
}

// Starts the game, waits until it enters its main loop (a line of the log,
// or of standard error when the log cannot be written), then sends SIGSEGV:
// with tgkill to the main thread, or with kill to the process.
SignalledRun SignalGame(const std::string& logPath, bool logWritable, bool toMainThread) {
  std::string directory = MakeTempDirectory();
  WriteBareDataFolder(directory);
  ProcessOptions options;
  options.directory = directory;
  options.unset = {"DISPLAY", "WAYLAND_DISPLAY", "SALTMARROW_HANG_AFTER_MS", "SALTMARROW_RECORD",
                   "SALTMARROW_REPLAY"};
  options.set = {{"SALTMARROW_LOG", logPath},
                 {"SDL_VIDEODRIVER", "dummy"},
                 {"SDL_AUDIODRIVER", "dummy"},
                 {"SALTMARROW_AUDIO_DEVICE", "dummy"},
                 {"SALTMARROW_EXIT_AFTER_MS", std::to_string(40000 * kSanitizerSlowdown)}};
  options.whileRunning = [&](int pid, const std::string& standardError) {
    // The start-up load (which measures the processor clock for a second)
    // ends before the first frame switches to the start-up menu. While that
    // switch loads, the main thread also runs the host fiber, whose stack
    // holds no main loop: once the switch is complete (and its last refresh
    // shown, a frame later), the main thread stays in the frame loop.
    if (logWritable)
      EXPECT_TRUE(WaitForFileTextAfter(logPath, "transition: begin Leaving screen", "transition: complete",
                                       30 * kSanitizerSlowdown));
    else
      WaitForFileText(standardError, "could not be opened", 30 * kSanitizerSlowdown);
    std::this_thread::sleep_for(std::chrono::milliseconds(500));  // into the frame loop
    if (toMainThread)
      syscall(SYS_tgkill, pid, pid, SIGSEGV);
    else
      kill(pid, SIGSEGV);
  };
  SignalledRun run;
  run.result = RunProcess(SM_BINARY_PATH, options);
  if (logWritable) run.log = ReadTextFile(logPath);
  return run;
}

#define EXPECT_HAS(text, part) EXPECT_NE((text).find(part), std::string::npos) << "missing: " << (part) << "\n" << (text)

}  // namespace

TEST(CrashSignal, SentToTheMainThreadNamesTheSenderAndTheMainLoopsLine) {
  std::string logPath = MakeTempDirectory() + "/game.log";
  SignalledRun run = SignalGame(logPath, true, true);
  EXPECT_FALSE(run.result.exited);
  EXPECT_EQ(run.result.signal, SIGSEGV);
  std::string sender = "(signal 11 sent by process " + std::to_string(getpid()) + ")\r\n";
  EXPECT_HAS(run.log, "\r\n=== unhandled exception ===\r\ncode 0xc0000005 at 0x");
  EXPECT_HAS(run.log, sender);
  EXPECT_EQ(run.log.find("target:"), std::string::npos);
  EXPECT_HAS(run.log, "RunGameMainLoop(");
  EXPECT_HAS(run.log, "/native/shell/main_loop.cpp:");
}

TEST(CrashSignal, WithTheLogInAMissingDirectoryTheReportReachesStandardError) {
  std::string logPath = MakeTempDirectory() + "/no-such-directory/game.log";
  SignalledRun run = SignalGame(logPath, false, false);
  EXPECT_FALSE(run.result.exited);
  EXPECT_EQ(run.result.signal, SIGSEGV);
  const std::string& error = run.result.standardError;
  EXPECT_HAS(error, "saltmarrow-reference: the log " + logPath +
                        " could not be opened (No such file or directory); crash and hang reports go to standard "
                        "error\n");
  EXPECT_HAS(error, "\n=== unhandled exception ===\ncode 0xc0000005 at 0x");
  EXPECT_HAS(error, "(signal 11 sent by process " + std::to_string(getpid()) + ")\n");
  EXPECT_HAS(error, "\nstack trace (");
  EXPECT_EQ(error.find('\r'), std::string::npos);
}
