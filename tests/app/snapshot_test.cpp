// The game-state snapshot beside a recording, its restore before a replay,
// and the one-time canonical dump.
#include <sys/stat.h>

#include <cstring>
#include <string>

#include "app/image_tables.h"
#include "platform/replay/game_state.h"
#include "platform/replay/replay_start.h"
#include "platform/replay_fixture.h"
#include "runtime/image.h"

namespace {

bool Exists(const std::string& path) {
  struct stat info;
  return stat(path.c_str(), &info) == 0;
}
long SizeOf(const std::string& path) {
  struct stat info;
  return stat(path.c_str(), &info) == 0 ? static_cast<long>(info.st_size) : -1;
}

class SnapshotTest : public ReplayTest {
 protected:
  // Records from a directory holding the options file and slot 0.
  void RecordWith(const std::string& save) {
    mkdir("SavedGames", 0777);
    Write("Saltmarrow.cfg", "options");
    Write("SavedGames/00.sav", save);
    Start("SALTMARROW_RECORD", Path("run.rec"));
    ReplayShutdown();
    ReplayResetForTest();
    unsetenv("SALTMARROW_RECORD");
    stream_ = Path("run.rec");
  }
  // A second directory as the current one for the replay.
  void MoveToReplayDirectory() {
    replayDir_ = MakeTempDirectory();
    ASSERT_EQ(chdir(replayDir_.c_str()), 0);
    mkdir("SavedGames", 0777);
    mkdir("Data", 0777);
    mkdir("Data/Temp", 0777);
  }
  std::string stream_, replayDir_;
};

TEST_F(SnapshotTest, RecordingWritesTheManifestAndACopyOfEachPresentFile) {
  RecordWith("");
  std::vector<std::string> manifest = ReadLines(stream_ + ".state/manifest.txt");
  ASSERT_EQ(manifest.size(), 90u);
  EXPECT_EQ(manifest[0], "SALTMARROW-STATE 1");
  EXPECT_EQ(manifest[1], "present Saltmarrow.cfg 7 " + [] {
              char hex[17];
              snprintf(hex, sizeof hex, "%016llx",
                       static_cast<unsigned long long>(BytesHash(reinterpret_cast<const uint8_t*>("options"), 7)));
              return std::string(hex);
            }());
  EXPECT_EQ(manifest[3], "present SavedGames/00.sav 0 cbf29ce484222325");
  EXPECT_EQ(manifest[2], "absent SavedGames/HallOfFame.dat");
  EXPECT_EQ(manifest[89], "absent Data/Temp/79.nrh");
  EXPECT_EQ(Matching(manifest, "absent ").size(), 87u);
  EXPECT_EQ(ReadTextFile(stream_ + ".state/Saltmarrow.cfg"), "options");
  EXPECT_TRUE(Exists(stream_ + ".state/SavedGames_00.sav"));
  EXPECT_FALSE(Exists(stream_ + ".state/manifest.part"));
  EXPECT_EQ(log_.Count("replay: game state saved to " + stream_ + ".state: 2 of 89 files present"), 1);
}

TEST_F(SnapshotTest, ReplayRestoresTheRecordedFilesAndKeepsLiveOnesAside) {
  RecordWith("recorded save");
  MoveToReplayDirectory();
  Write("Saltmarrow.cfg", "options");
  Write("SavedGames/00.sav", "the player's own save");
  Write("SavedGames/03.sav", "another save");
  Write("Data/Temp/4.nrh", "scratch");
  Start("SALTMARROW_REPLAY", stream_);
  EXPECT_EQ(ReplayMode(), kReplayReplay);
  EXPECT_EQ(ReadTextFile("SavedGames/00.sav"), "recorded save");
  EXPECT_EQ(ReadTextFile("SavedGames/00.sav.pre-replay"), "the player's own save");
  EXPECT_EQ(ReadTextFile("SavedGames/03.sav.pre-replay"), "another save");
  EXPECT_FALSE(Exists("SavedGames/03.sav"));
  EXPECT_FALSE(Exists("Data/Temp/4.nrh"));
  EXPECT_FALSE(Exists("Data/Temp/4.nrh.pre-replay"));
  EXPECT_EQ(log_.Count("replay: game state restored from " + stream_ +
                       ".state: 1 file(s) already as recorded, 1 written, 2 removed; 2 live file(s) kept as "
                       "<path>.pre-replay"),
            1);
  std::vector<std::string> trace = ReadLines(stream_ + ".replay.trace");
  EXPECT_EQ(Matching(trace, "# state ").size(), 2u);
}

TEST_F(SnapshotTest, ADamagedSnapshotStopsTheReplayWithExitCodeThree) {
  RecordWith("recorded save");
  Write(stream_ + ".state/SavedGames_00.sav", "recorded savE");
  MoveToReplayDirectory();
  setenv("SALTMARROW_REPLAY", stream_.c_str(), 1);
  EXPECT_EXIT(ReplayInitialize(), ::testing::ExitedWithCode(3), "");
  EXPECT_EQ(log_.Count("replay: game-state snapshot damaged: " + stream_ +
                       ".state/SavedGames_00.sav does not hold the 13 bytes"),
            1);
  Write(stream_ + ".state/manifest.txt", "SALTMARROW-STATE 2\r\n");
  EXPECT_EXIT(ReplayInitialize(), ::testing::ExitedWithCode(3), "");
  EXPECT_EQ(log_.Count("replay: game-state snapshot damaged: " + stream_ + ".state/manifest.txt is not a"), 1);
}

TEST_F(SnapshotTest, ManifestLinesThatNameNoStateFileAreIgnored) {
  RecordWith("x");
  Write(stream_ + ".state/manifest.txt",
        "SALTMARROW-STATE 1\r\npresent ../outside 1 0\r\nabsent /etc/hostname\r\nabsent Data/Temp/80.nrh\r\n"
        "present\r\nbogus Saltmarrow.cfg\r\nabsent Data/Temp/4.nrh\r\n");
  MoveToReplayDirectory();
  Write("Data/Temp/80.nrh", "kept");
  Write("Data/Temp/4.nrh", "gone");
  Write("Saltmarrow.cfg", "live");
  Start("SALTMARROW_REPLAY", stream_);
  EXPECT_EQ(ReplayMode(), kReplayReplay);
  EXPECT_TRUE(Exists("Data/Temp/80.nrh"));
  EXPECT_FALSE(Exists("Data/Temp/4.nrh"));
  EXPECT_EQ(ReadTextFile("Saltmarrow.cfg"), "live");
}

TEST_F(SnapshotTest, ManifestReaderVisitsEveryLineAfterAGoodFirstLine) {
  auto count = [](const std::string& text) {
    int lines = 0;
    int result = StateManifestRead(
        text.data(), text.size(), [](const StateManifestLine&, void* c) { return ++*static_cast<int*>(c), 1; },
        &lines);
    return result == 1 ? lines : -1;
  };
  EXPECT_EQ(count("SALTMARROW-STATE 1\nabsent a\npresent b 1 ff"), 2);
  EXPECT_EQ(count("SALTMARROW-STATE 1"), 0);
  EXPECT_EQ(count(""), -1);
  EXPECT_EQ(count("SALTMARROW-STATE"), -1);
}

TEST_F(SnapshotTest, TheCanonicalDumpIsWrittenOnceAtShutdown) {
  char message[256];
  ASSERT_EQ(GlobalsImageInitialize(message, sizeof message), 1);
  setenv("SALTMARROW_DUMP", Path("image.bin").c_str(), 1);
  setenv("SALTMARROW_DUMP_FRAME", "0", 1);
  Start("SALTMARROW_TRACE", Path("t.trace"));
  ReplayShutdown();
  EXPECT_EQ(SizeOf(Path("image.bin")), 2170756);
  EXPECT_EQ(log_.Count("replay: static data dumped to " + Path("image.bin") +
                       " (shutdown; 2170756 bytes from original 0x00504000, canonical)"),
            1);
  ASSERT_EQ(unlink(Path("image.bin").c_str()), 0);
  ReplayShutdown();
  EXPECT_FALSE(Exists(Path("image.bin")));
}

}  // namespace
