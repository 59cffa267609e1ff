#include "save/save_guard.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <string>

#include "fixtures/process_runner.h"
#include "runtime/file_descriptors.h"
#include "runtime/file_entries.h"
#include "runtime/log.h"
#include "runtime/path_map.h"

namespace {

constexpr int kSaveFlags = kOpenWriteOnly | kOpenCreate | kOpenTruncate | kOpenBinary;
constexpr int kSavePermission = kPermissionRead | kPermissionWrite;
const std::string kOldSlot = std::string("SAL5 the previous save\0\x01\x02", 25);

class SaveTree : public ::testing::Test {
 protected:
  void SetUp() override {
    InstallSaveGuard();
    root_ = MakeTempDirectory();
    ASSERT_NE(getcwd(savedDirectory_, sizeof savedDirectory_), nullptr);
    ASSERT_EQ(chdir(root_.c_str()), 0);
    strcpy(savedLog_, g_logPath);
    strcpy(g_logPath, (root_ + "/test.log").c_str());
    PathMapReset();
    mkdir("SavedGames", 0755);
    Put("SavedGames/00.sav", kOldSlot);
  }
  void TearDown() override {
    strcpy(g_logPath, savedLog_);
    EXPECT_EQ(chdir(savedDirectory_), 0);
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
  int Logged(const std::string& line) {
    int count = 0;
    for (const std::string& logged : ReadLines(root_ + "/test.log")) count += logged == line;
    return count;
  }

  std::string root_;
  char savedDirectory_[4096];
  char savedLog_[kLogPathSize];
};

}  // namespace

TEST_F(SaveTree, AGoodSaveReplacesTheSlotFile) {
  SaveGuardBeginSave();
  int descriptor = OriginalOpen("savedgames\\00.SAV", kSaveFlags, kSavePermission);
  ASSERT_GE(descriptor, 0);
  EXPECT_TRUE(Exists("SavedGames/00.SAV.tmp"));
  EXPECT_EQ(ReadTextFile("SavedGames/00.sav"), kOldSlot) << "the slot file is untouched until the close";
  EXPECT_EQ(OriginalWrite(descriptor, "SAL5", 4), 4);
  EXPECT_EQ(OriginalWrite(descriptor, "\nnew\n", 5), 5);
  EXPECT_EQ(OriginalClose(descriptor), 0);
  EXPECT_EQ(ReadTextFile("SavedGames/00.sav"), "SAL5\nnew\n");
  EXPECT_FALSE(Exists("SavedGames/00.SAV.tmp"));
  EXPECT_FALSE(Exists("SavedGames/00.SAV"));
  EXPECT_EQ(SaveGuardLastSaveSucceeded(), 1);
  EXPECT_EQ(Logged("save-guard: 'savedgames\\00.SAV' written (9 bytes)"), 1);
}

TEST_F(SaveTree, AFailedSaveKeepsThePreviousFile) {
  struct Case {
    const char* what;
    void (*spoil)(int descriptor);
    const char* reason;
  } cases[] = {
      {"short write", [](int d) { SaveGuardWrote(d, 100, 60); }, "a write, flush or close failed"},
      {"failed write", [](int d) { SaveGuardWrote(d, 100, -1); }, "a write, flush or close failed"},
      {"marked failed", [](int d) { SaveGuardFail(d); }, "a write, flush or close failed"},
      {"descriptor lost under the guard",
       [](int d) {
         close(d);
         EXPECT_EQ(OriginalWrite(d, "x", 1), -1);
       },
       "a write, flush or close failed"},
      {"slot path is a directory",
       [](int) {
         unlink("SavedGames/00.sav");
         mkdir("SavedGames/00.sav", 0755);
         mkdir("SavedGames/00.sav/inside", 0755);
       },
       "the rename failed"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    unlink((root_ + "/test.log").c_str());
    SaveGuardBeginSave();
    int descriptor = OriginalOpen("SavedGames/00.sav", kSaveFlags, kSavePermission);
    ASSERT_GE(descriptor, 0);
    EXPECT_EQ(OriginalWrite(descriptor, "partial", 7), 7);
    c.spoil(descriptor);
    EXPECT_EQ(OriginalWrite(descriptor, "more", 4), strcmp(c.what, "descriptor lost under the guard") ? 4 : -1);
    OriginalClose(descriptor);
    EXPECT_EQ(SaveGuardLastSaveSucceeded(), 0);
    EXPECT_FALSE(Exists("SavedGames/00.sav.tmp"));
    EXPECT_EQ(Logged(std::string("save-guard: save to 'SavedGames/00.sav' FAILED (") + c.reason +
                     "); the previous file is kept"),
              1);
    if (strcmp(c.reason, "the rename failed") != 0) {
      EXPECT_EQ(ReadTextFile("SavedGames/00.sav"), kOldSlot);
    }
  }
  EXPECT_TRUE(Exists("SavedGames/00.sav/inside"));
}

TEST_F(SaveTree, OnlyCreateTruncateWritesOfSavedGamesTheOptionsDamageAndTranslucencyFilesAreGuarded) {
  struct Case {
    const char* path;
    int flags;
    bool guarded;
  } cases[] = {
      {"SavedGames/HallOfFame.dat", kSaveFlags, true},
      {"data/SAVEDGAMES/x.sav", kOpenWriteOnly | kOpenCreate | kOpenTruncate, true},
      {"SavedGames/00.sav", kOpenBinary, false},
      {"SavedGames/00.sav", kOpenWriteOnly | kOpenAppend | kOpenCreate, false},
      {"SavedGames/00.sav", kOpenReadWrite | kOpenCreate | kOpenTruncate, false},
      {"Saved/00.sav", kSaveFlags, false},
      {"Saltmarrow.cfg", kSaveFlags, true},
      {"SALTMARROW.CFG", kSaveFlags, true},
      {"Old_Saltmarrow.cfg", kSaveFlags, false},
      {"Saltmarrow.cfg", kOpenBinary, false},
      {"Data/Temp/7.nrh", kSaveFlags, true},
      {"data\\temp\\79.NRH", kSaveFlags, true},
      {"game/DATA/Temp/0.nrh", kSaveFlags, true},
      {"Data/Temp/7.nrh", kOpenBinary, false},
      {"Data/Temp/7.dat", kSaveFlags, false},
      {"Temp/7.nrh", kSaveFlags, false},
      {"MyData/Temp/7.nrh", kSaveFlags, false},
      {"Data/Temp/.nrh", kSaveFlags, false},
      {"data/trans.dat", kSaveFlags, true},
      {"game\\DATA\\Trans.DAT", kSaveFlags, true},
      {"data/trans.dat", kOpenBinary, false},
      {"trans.dat", kSaveFlags, false},
      {"mydata/trans.dat", kSaveFlags, false},
      {"data/trans.dat.old", kSaveFlags, false},
  };
  for (const Case& c : cases) {
    int descriptor = -2;
    EXPECT_EQ(SaveGuardOpen(c.path, c.flags, kSavePermission, &descriptor), c.guarded ? 1 : 0) << c.path;
    if (c.guarded) OriginalClose(descriptor);
  }
  std::string longPath = "SavedGames/" + std::string(249, 'a');
  int descriptor = -2;
  EXPECT_EQ(SaveGuardOpen(longPath.c_str(), kSaveFlags, kSavePermission, &descriptor), 0);
  longPath.pop_back();
  EXPECT_EQ(SaveGuardOpen(longPath.c_str(), kSaveFlags, kSavePermission, &descriptor), 1);
  OriginalClose(descriptor);
}

TEST_F(SaveTree, AFifthGuardedOpenAndAnUncreatableTemporaryAreRefused) {
  int descriptors[kSaveGuardSlots];
  for (int i = 0; i < kSaveGuardSlots; ++i) {
    std::string path = "SavedGames/0" + std::to_string(i + 1) + ".sav";
    descriptors[i] = OriginalOpen(path.c_str(), kSaveFlags, kSavePermission);
    ASSERT_GE(descriptors[i], 0);
  }
  EXPECT_EQ(OriginalOpen("SavedGames/05.sav", kSaveFlags, kSavePermission), -1);
  EXPECT_EQ(Logged("save-guard: cannot save 'SavedGames/05.sav'; no guarded file slot is free"), 1);
  EXPECT_FALSE(Exists("SavedGames/05.sav.tmp"));
  for (int descriptor : descriptors) EXPECT_EQ(OriginalClose(descriptor), 0);

  EXPECT_EQ(OriginalOpen("Missing/SavedGames/00.sav", kSaveFlags, kSavePermission), -1);
  EXPECT_EQ(Logged("save-guard: cannot create 'Missing/SavedGames/00.sav.tmp'; 'Missing/SavedGames/00.sav' left "
                   "untouched"),
            1);
  for (const SaveGuardSlot& slot : g_files) EXPECT_EQ(slot.descriptor, -1);
}

TEST_F(SaveTree, MinimumLoadAndFrozenCopies) {
  int descriptor = OriginalOpen("SavedGames/00.sav", kOpenBinary);
  EXPECT_EQ(SaveGuardCheckMinimumLoad(descriptor, 25, "hall of fame"), 1);
  EXPECT_EQ(SaveGuardCheckMinimumLoad(descriptor, 26, "hall of fame"), 0);
  EXPECT_EQ(SaveGuardCheckMinimumLoad(-1, 26, "hall of fame"), 0);
  EXPECT_EQ(Logged("save-guard: refusing to load a 25-byte hall of fame (the fixed records alone are 26 bytes)"), 1);
  EXPECT_EQ(Logged("save-guard: refusing to load an unreadable hall of fame"), 1);

  // The reader's close of a frozen copy deletes the copy.
  Put("frozen.copy", "copy");
  ASSERT_EQ(SaveGuardAdoptSnapshot(descriptor, (root_ + "/frozen.copy").c_str(), nullptr), 1);
  EXPECT_EQ(OriginalClose(descriptor), 0);
  EXPECT_FALSE(Exists("frozen.copy"));
  EXPECT_TRUE(Exists("SavedGames/00.sav"));
  for (const CampaignSnapshotSlot& slot : g_snapshots) EXPECT_EQ(slot.descriptor, -1);
}
