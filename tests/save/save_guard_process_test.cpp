#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <random>
#include <string>

#include "fixtures/process_runner.h"
#include "runtime/file_descriptors.h"
#include "runtime/file_entries.h"
#include "runtime/log.h"
#include "save/save_guard.h"

namespace {

constexpr int kFlags = kOpenWriteOnly | kOpenCreate | kOpenTruncate | kOpenBinary;
constexpr int kPermission = kPermissionRead | kPermissionWrite;
constexpr int kInsideTheWrite = -1;  // the parent kills while the one large write runs

// Binary bytes with every value, CR, LF, NUL and Ctrl-Z among them.
std::string Binary(size_t size, unsigned seed) {
  std::mt19937 random(seed);
  std::string bytes(size, '\0');
  for (char& c : bytes) c = static_cast<char>(random());
  return bytes;
}

void Put(const std::string& path, const std::string& bytes) {
  FILE* file = fopen(path.c_str(), "wb");
  fwrite(bytes.data(), 1, bytes.size(), file);
  fclose(file);
}

bool Exists(const std::string& path) {
  struct stat info;
  return lstat(path.c_str(), &info) == 0;
}

int g_killAt;

void KillAtStep(SaveGuardStep step) {
  if (step == g_killAt) raise(SIGKILL);
}

// The child saves the new bytes in one write; it dies at its chosen step,
// or the parent kills it once the write has begun.
[[noreturn]] void SaveInChild(const std::string& root, const std::string& bytes, int killAt, int ready) {
  if (chdir(root.c_str()) != 0) _exit(2);
  strcpy(g_logPath, (root + "/child.log").c_str());
  g_killAt = killAt;
  SaveGuardSetStepHook(KillAtStep);
  int descriptor = OriginalOpen("SavedGames\\03.SAV", kFlags, kPermission);
  if (descriptor < 0) _exit(3);
  if (write(ready, "w", 1) != 1) _exit(4);
  OriginalWrite(descriptor, bytes.data(), static_cast<uint32_t>(bytes.size()));
  OriginalClose(descriptor);
  _exit(killAt == kInsideTheWrite ? 0 : 5);
}

struct KillCase {
  const char* what;
  int killAt;
  size_t oldSize;
  size_t newSize;
  bool newExpected;  // the kill came after the rename
};

void PrintTo(const KillCase& c, std::ostream* out) { *out << c.what << " " << c.oldSize << "->" << c.newSize; }

class SaveGuardKill : public ::testing::TestWithParam<KillCase> {};

// After every kill the slot holds exactly the old bytes or exactly the new
// ones, never a mix; the next save replaces the stale temporary file.
TEST_P(SaveGuardKill, TheSlotHoldsTheOldOrTheNewBytesNeverAMix) {
  const KillCase& c = GetParam();
  std::string root = MakeTempDirectory();
  ASSERT_EQ(mkdir((root + "/SavedGames").c_str(), 0755), 0);
  std::string slot = root + "/SavedGames/03.sav";
  std::string temporary = root + "/SavedGames/03.SAV.tmp";  // the new name as the game spells it
  const std::string old = Binary(c.oldSize, 1);
  const std::string fresh = Binary(c.newSize, 2);
  Put(slot, old);

  InstallSaveGuard();
  int ready[2];
  ASSERT_EQ(pipe(ready), 0);
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) SaveInChild(root, fresh, c.killAt, ready[1]);
  close(ready[1]);
  char byte = 0;
  ASSERT_EQ(read(ready[0], &byte, 1), 1);
  close(ready[0]);
  if (c.killAt == kInsideTheWrite) kill(child, SIGKILL);
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status)) << "exit " << WEXITSTATUS(status);
  EXPECT_EQ(WTERMSIG(status), SIGKILL);
  std::string held = ReadTextFile(slot);
  EXPECT_TRUE(held == (c.newExpected ? fresh : old)) << held.size() << " bytes held";
  EXPECT_EQ(Exists(temporary), !c.newExpected);

  char saved[4096];
  ASSERT_NE(getcwd(saved, sizeof saved), nullptr);
  ASSERT_EQ(chdir(root.c_str()), 0);
  strcpy(g_logPath, (root + "/parent.log").c_str());
  int descriptor = OriginalOpen("SavedGames\\03.SAV", kFlags, kPermission);
  ASSERT_GE(descriptor, 0);
  EXPECT_EQ(OriginalWrite(descriptor, "SAL5 next", 9), 9);
  EXPECT_EQ(OriginalClose(descriptor), 0);
  EXPECT_EQ(ReadTextFile(slot), "SAL5 next");
  EXPECT_FALSE(Exists(temporary));
  EXPECT_EQ(chdir(saved), 0);
}

constexpr size_t kLarge = 48u << 20;  // long enough for the kill to land inside the write

INSTANTIATE_TEST_SUITE_P(
    Points, SaveGuardKill,
    ::testing::Values(KillCase{"inside a large write", kInsideTheWrite, 4099, kLarge, false},
                      KillCase{"inside a large write", kInsideTheWrite, 0, kLarge, false},
                      KillCase{"before the flush", kSaveStepWritten, 1, 65537, false},
                      KillCase{"before the flush", kSaveStepWritten, 1 << 20, 3, false},
                      KillCase{"before the rename", kSaveStepFlushed, 4099, 1 << 20, false},
                      KillCase{"before the rename", kSaveStepFlushed, 0, 1, false},
                      KillCase{"after the rename", kSaveStepRenamed, 65537, 4099, true},
                      KillCase{"after the rename", kSaveStepRenamed, 1, 1 << 20, true}));

}  // namespace
