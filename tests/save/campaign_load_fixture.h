// The scratch tree of a load check: a slot file, "data/nr/main.nf" with a
// loaded world of kNodes nodes, $TMPDIR in the tree, the log in the tree.
#pragma once

#include <dirent.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstring>
#include <string>
#include <vector>

#include "fixtures/navigation_writer.h"
#include "fixtures/process_runner.h"
#include "fixtures/scratch_tree.h"
#include "fixtures/slot_file_writer.h"
#include "runtime/file_descriptors.h"
#include "runtime/file_entries.h"
#include "runtime/log.h"
#include "runtime/path_map.h"
#include "save/save_guard.h"
#include "world/image_vars.h"


inline constexpr uint32_t kNodes = 3;
inline constexpr char kSlot[] = "SavedGames/02.sav";
inline constexpr char kStable[] = "save-guard: refusing campaign load without a stable main.nf node count";
inline constexpr char kShort[] = "save-guard: refusing a campaign save with an invalid descriptor or short fixed prefix";

inline std::vector<uint8_t> NodeFile(uint32_t count) {
  std::vector<NavigationNodeSpec> nodes(count);
  return WriteNavigationNodeFile(nodes);
}

class CampaignLoad : public ::testing::Test {
 protected:
  void SetUp() override {
    InstallSaveGuard();
    char here[4096];
    ASSERT_NE(getcwd(here, sizeof here), nullptr);
    root_ = here;
    strcpy(savedLog_, g_logPath);
    strcpy(g_logPath, (root_ + "/test.log").c_str());
    const char* tmp = getenv("TMPDIR");
    savedTmp_ = tmp != nullptr ? tmp : "";
    hadTmp_ = tmp != nullptr;
    setenv("TMPDIR", (root_ + "/tmp").c_str(), 1);
    Put("data/nr/main.nf", NodeFile(kNodes));
    savedNodeCount_ = g_worldNodeCount;
    g_worldNodeCount = kNodes;
  }
  void TearDown() override {
    g_worldNodeCount = savedNodeCount_;
    if (hadTmp_)
      setenv("TMPDIR", savedTmp_.c_str(), 1);
    else
      unsetenv("TMPDIR");
    strcpy(g_logPath, savedLog_);
  }

  void Put(const std::string& path, const std::vector<uint8_t>& bytes) {
    FILE* file = fopen(path.c_str(), "wb");
    ASSERT_NE(file, nullptr);
    // An empty vector's data may be null, which fwrite must not be given.
    if (!bytes.empty()) fwrite(bytes.data(), 1, bytes.size(), file);
    fclose(file);
  }
  std::vector<std::string> Log() { return ReadLines(root_ + "/test.log"); }
  int CopiesLeft() {
    int count = 0;
    DIR* directory = opendir((root_ + "/tmp").c_str());
    if (directory == nullptr) return -1;
    while (dirent* entry = readdir(directory)) count += strncmp(entry->d_name, "SLM", 3) == 0;
    closedir(directory);
    return count;
  }

  // Opens the slot at offset 17 and checks it; the descriptor is open
  // afterwards (or -1).
  int Check(const std::vector<uint8_t>& bytes, int* accepted) {
    unlink((root_ + "/test.log").c_str());
    Put(kSlot, bytes);
    int descriptor = OriginalOpen(kSlot, kOpenBinary);
    EXPECT_GE(descriptor, 0);
    EXPECT_EQ(OriginalSeek(descriptor, 17, 0), 17);
    *accepted = SaveGuardCheckLoad(descriptor);
    return descriptor;
  }
  // A refusal: the expected line, the descriptor back at 17 on the
  // original, no copy left.
  void ExpectRefused(const std::vector<uint8_t>& bytes, const std::string& line) {
    int accepted = -1;
    int descriptor = Check(bytes, &accepted);
    EXPECT_EQ(accepted, 0);
    EXPECT_TRUE(HasLineStartingWith(Log(), line)) << "wanted: " << line << "\nfirst: " << (Log().empty() ? "" : Log()[0]);
    EXPECT_EQ(OriginalSeek(descriptor, 0, 1), 17);
    EXPECT_EQ(SaveGuardSnapshotOf(descriptor), nullptr);
    EXPECT_EQ(CopiesLeft(), 0);
    OriginalClose(descriptor);
  }
  std::string Refusal(const SlotFile& file, const char* section) {
    return "save-guard: refusing " + std::to_string(file.bytes.size()) + "-byte campaign save in " + section +
           " at offset ";
  }

  ScratchTree tree_{"SavedGames", "data", "data/nr", "tmp"};
  std::string root_;
  char savedLog_[kLogPathSize];
  std::string savedTmp_;
  bool hadTmp_ = false;
  uint32_t savedNodeCount_ = 0;
};

