#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <string>

#include "fixtures/process_runner.h"
#include "runtime/file_descriptors.h"
#include "runtime/file_entries.h"
#include "runtime/log.h"
#include "save/save_guard.h"

// A save killed half-way leaves the previous slot file as it was; the next
// save replaces the stale temporary file.
TEST(SaveGuardProcess, AKilledSaveKeepsThePreviousSlotFile) {
  std::string root = MakeTempDirectory();
  ASSERT_EQ(mkdir((root + "/SavedGames").c_str(), 0755), 0);
  std::string slot = root + "/SavedGames/03.sav";
  const std::string old = "SAL5 previous campaign";
  FILE* file = fopen(slot.c_str(), "wb");
  fwrite(old.data(), 1, old.size(), file);
  fclose(file);

  constexpr int kFlags = kOpenWriteOnly | kOpenCreate | kOpenTruncate | kOpenBinary;
  InstallSaveGuard();
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    if (chdir(root.c_str()) != 0) _exit(2);
    strcpy(g_logPath, (root + "/child.log").c_str());
    int descriptor = OriginalOpen("SavedGames\\03.SAV", kFlags, kPermissionRead | kPermissionWrite);
    if (descriptor < 0) _exit(3);
    char block[4096];
    memset(block, 'n', sizeof block);
    for (int i = 0; i < 16; ++i) OriginalWrite(descriptor, block, sizeof block);
    raise(SIGKILL);
    _exit(4);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status));
  EXPECT_EQ(WTERMSIG(status), SIGKILL);
  EXPECT_EQ(ReadTextFile(slot), old);

  char saved[4096];
  ASSERT_NE(getcwd(saved, sizeof saved), nullptr);
  ASSERT_EQ(chdir(root.c_str()), 0);
  strcpy(g_logPath, (root + "/parent.log").c_str());
  int descriptor = OriginalOpen("SavedGames\\03.SAV", kFlags, kPermissionRead | kPermissionWrite);
  ASSERT_GE(descriptor, 0);
  EXPECT_EQ(OriginalWrite(descriptor, "SAL5 new", 8), 8);
  EXPECT_EQ(OriginalClose(descriptor), 0);
  EXPECT_EQ(ReadTextFile(slot), "SAL5 new");
  EXPECT_EQ(chdir(saved), 0);
}
