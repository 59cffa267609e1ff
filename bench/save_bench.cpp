// A save of a large campaign: 200 ships, each with a unit of its crew
// aboard, and 85 towns with eight recruit rows each, written through the
// save guard into a slot file (temporary file, flush, rename). The baseline
// in the same run writes the same number of bytes to a plain file and
// flushes it; "save_over_write" is the save's time over the baseline's
// (the target: at most 3). The load of the same campaign (check, freeze,
// scan, read and re-link, with no view to enter) beside a write and flush
// of the same bytes gives "load_over_write" (the target: at most 6).
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "app/image_tables.h"
#include "entity/entity.h"
#include "fixtures/navigation_writer.h"
#include "runtime/arena.h"
#include "save/save_blocks.h"
#include "save/save_guard.h"
#include "save/saved_game.h"
#include "screens/sea/caribbean_map_state.h"
#include "screens/sea/sailing_flags.h"
#include "shell/movie_queue.h"
#include "ships/ship.h"
#include "world/image_vars.h"

namespace {

constexpr int kShips = 200;
constexpr uint16_t kRecruitRows = 8;
constexpr uint32_t kRecruitRowSize = 72;
constexpr char kSlot[] = "SavedGames/04.sav";
constexpr uint32_t kNodes = 3;
OriginalNavigationNode g_benchNodes[kNodes];

int Refuse(const uint8_t*, uint32_t) { return 0; }

bool SetUpCampaign(std::string* failure) {
  char message[256];
  if (GlobalsImageInitialize(message, sizeof message) != 1) {
    *failure = message;
    return false;
  }
  InstallSaveGuard();
  ResetOriginalSaveBlockTable();
  RegisterOriginalSaveBlock(SaveBlockMapFilters, {kMapStateBlockSize, true, SaveOriginalCaribbeanMapState, Refuse});
  RegisterOriginalSaveBlock(SaveBlockMovieQueue, {kMovieBlockSize, true, PackOriginalMovieBlock, Refuse});
  RegisterOriginalSaveBlock(SaveBlockSailingFlags,
                            {kSailingFlagBlockSize, false, SaveOriginalSailingFlagRecords, Refuse});
  ReleaseAllOriginalEntities();
  for (int i = 0; i < kShips; ++i) {
    OriginalShip* ship = CreateOriginalShip(static_cast<uint32_t>(i % 5), kAllegiancePlayer);
    OriginalEntity* crew = AllocateOriginalEntityByClass(kUnitClass);
    if (ship == nullptr || crew == nullptr) {
      *failure = "no memory for the fleet";
      return false;
    }
    ship->rosterHead = EntityLink(crew);
  }
  for (OriginalTownRecord& town : g_townRecords) {
    void* rows = OriginalMalloc(kRecruitRows * kRecruitRowSize);
    if (rows == nullptr) {
      *failure = "no memory for the recruit rows";
      return false;
    }
    memset(rows, 7, kRecruitRows * kRecruitRowSize);
    town.recruitProfiles = EntityLink(rows);
    town.recruitCount = kRecruitRows;
  }
  char directory[] = "/tmp/save_benchXXXXXX";
  if (mkdtemp(directory) == nullptr || chdir(directory) != 0) {
    *failure = "no scratch directory";
    return false;
  }
  // The world the load check counts the stored nodes by.
  mkdir("data", 0755);
  mkdir("data/nr", 0755);
  std::vector<uint8_t> nodes = WriteNavigationNodeFile(std::vector<NavigationNodeSpec>(kNodes));
  int file = open("data/nr/main.nf", O_WRONLY | O_CREAT | O_TRUNC, 0600);
  bool written = file >= 0 && write(file, nodes.data(), nodes.size()) == static_cast<ssize_t>(nodes.size());
  if (file >= 0) close(file);
  if (!written) {
    *failure = "no navigation file";
    return false;
  }
  g_worldNodeCount = kNodes;
  g_worldNodes = g_benchNodes;
  return true;
}

// The plain write and flush of the bytes into a scratch file; false when it
// failed.
bool PlainWrite(const std::vector<uint8_t>& bytes) {
  int file = open("plain.bin", O_WRONLY | O_CREAT | O_TRUNC, 0600);
  bool written =
      file >= 0 && write(file, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size()) && fsync(file) == 0;
  if (file >= 0) close(file);
  return written;
}

void Save(benchmark::State& state) {
  using Clock = std::chrono::steady_clock;
  std::string failure;
  if (!SetUpCampaign(&failure)) {
    state.SkipWithError(failure.c_str());
    return;
  }
  SerializeOriginalGameToSaveFile(kSlot, "A large career", "Two hundred ships");
  struct stat info;
  if (!SaveGuardLastSaveSucceeded() || stat(kSlot, &info) != 0) {
    state.SkipWithError("the save failed");
    return;
  }
  std::vector<uint8_t> bytes(static_cast<size_t>(info.st_size), 0x5A);
  std::chrono::duration<double> saving{0}, writing{0};
  for (auto _ : state) {
    auto started = Clock::now();
    SerializeOriginalGameToSaveFile(kSlot, "A large career", "Two hundred ships");
    auto saved = Clock::now();
    state.PauseTiming();
    auto writeStarted = Clock::now();
    bool written = PlainWrite(bytes);
    writing += Clock::now() - writeStarted;
    saving += saved - started;
    state.ResumeTiming();
    if (!written) {
      state.SkipWithError("the plain write failed");
      return;
    }
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(bytes.size()));
  if (writing.count() > 0) state.counters["save_over_write"] = saving.count() / writing.count();
}

void Load(benchmark::State& state) {
  using Clock = std::chrono::steady_clock;
  std::string failure;
  if (!SetUpCampaign(&failure)) {
    state.SkipWithError(failure.c_str());
    return;
  }
  SerializeOriginalGameToSaveFile(kSlot, "A large career", "Two hundred ships");
  struct stat info;
  if (!SaveGuardLastSaveSucceeded() || stat(kSlot, &info) != 0) {
    state.SkipWithError("the save failed");
    return;
  }
  std::vector<uint8_t> bytes(static_cast<size_t>(info.st_size), 0x5A);
  std::chrono::duration<double> loading{0}, writing{0};
  for (auto _ : state) {
    auto started = Clock::now();
    int loaded = RestoreOriginalSavedGame(kSlot);
    auto done = Clock::now();
    state.PauseTiming();
    auto writeStarted = Clock::now();
    bool written = PlainWrite(bytes);
    writing += Clock::now() - writeStarted;
    loading += done - started;
    state.ResumeTiming();
    if (!loaded || !written) {
      state.SkipWithError(!loaded ? "the load was refused" : "the plain write failed");
      return;
    }
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(bytes.size()));
  if (writing.count() > 0) state.counters["load_over_write"] = loading.count() / writing.count();
}

}  // namespace

BENCHMARK(Save)->Unit(benchmark::kMillisecond);
BENCHMARK(Load)->Unit(benchmark::kMillisecond);
