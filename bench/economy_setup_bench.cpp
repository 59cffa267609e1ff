// A new game's economy set-up of all 85 towns, from yearly town and
// governor files written by their fixture writer for every town (the year
// tables, candidates, stocks, prices and the fleets of the generation
// schedule included), in a scratch tree as the current directory. The
// player waits behind a fade that gives up after 3,000 ms; "deadline_x" is
// how many set-ups fit in that time (the target: at least 10). The baseline
// reads the same 170 files whole and nothing more.
#include <benchmark/benchmark.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "entity/entity.h"
#include "fixtures/byte_writer.h"
#include "fixtures/town_year_writer.h"
#include "gfx/whole_file.h"
#include "runtime/arena.h"
#include "runtime/path_map.h"
#include "ships/ship_type_tables.h"
#include "world/image_vars.h"
#include "world/town_records.h"
#include "world/tuning_block.h"

namespace {

constexpr double kFadeDeadlineSeconds = 3.0;
constexpr int16_t kStartYear = 1660;

std::string FilePath(const char* folder, uint32_t town) {
  return std::string("Data/Econ/") + folder + "/" + g_townNames[town] + ".bin";
}

// Every town peopled every year, its own nation and supplies.
void WriteTree() {
  static bool written = false;
  if (written) return;
  char pattern[] = "/tmp/sm_economy_bench_XXXXXX";
  if (mkdtemp(pattern) == nullptr || chdir(pattern) != 0) abort();
  PathMapReset();
  for (const char* dir : {"Data", "Data/Econ", "Data/Econ/TownFilesBin", "Data/Econ/GovernorBin"}) mkdir(dir, 0755);
  for (uint32_t town = 0; town < kTownCount; ++town) {
    std::vector<OriginalTownYearRecord> years;
    for (uint32_t year = 0; year < kYearFileRecords; ++year)
      years.push_back(PeopledYear(static_cast<uint16_t>(300 + 10 * town + year), static_cast<uint8_t>(town % 5),
                                  0.5f + 0.01f * static_cast<float>(town)));
    std::vector<OriginalGovernorYearRecord> governors(kYearFileRecords);
    for (OriginalGovernorYearRecord& governor : governors) strcpy(governor.name, "Hendrik Vos");
    ByteWriter economy, governorFile;
    std::vector<uint8_t> a = WriteTownYearFile(years), b = WriteGovernorYearFile(governors);
    economy.Bytes(a.data(), a.size());
    governorFile.Bytes(b.data(), b.size());
    if (!economy.WriteFile(FilePath("TownFilesBin", town)) || !governorFile.WriteFile(FilePath("GovernorBin", town)))
      abort();
  }
  written = true;
}

void FreeCandidates() {
  for (OriginalTownRecord& town : g_townRecords) {
    if (town.recruitProfiles != 0) OriginalFree(EntityFromLink<void>(town.recruitProfiles));
    town.recruitProfiles = 0;
  }
}

void ResetWorld() {
  ReleaseAllOriginalEntities();
  FreeCandidates();
  memset(g_townRecords, 0, sizeof g_townRecords);
  for (uint32_t town = 0; town < kTownCount; ++town) g_townRecords[town].worldX = static_cast<int32_t>(town * 100000);
  g_currentDate = {kStartYear, 0, 1};
}

void ReportDeadline(benchmark::State& state) {
  state.counters["deadline_x"] =
      benchmark::Counter(kFadeDeadlineSeconds * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

void BM_NewGameEconomySetUp(benchmark::State& state) {
  WriteTree();
  InitializeOriginalGameplayTuningDefaults();
  InitializeOriginalShipTypeTables();
  for (auto _ : state) {
    state.PauseTiming();
    ResetWorld();
    state.ResumeTiming();
    benchmark::DoNotOptimize(InitializeOriginalWorldEconomyState());
    benchmark::DoNotOptimize(g_townRecords[84].price[0]);
  }
  ReportDeadline(state);
  ResetWorld();
}
BENCHMARK(BM_NewGameEconomySetUp)->Unit(benchmark::kMillisecond);

void BM_ReadTheYearlyFilesOnly(benchmark::State& state) {
  WriteTree();
  for (auto _ : state) {
    for (uint32_t town = 0; town < kTownCount; ++town)
      for (const char* folder : {"TownFilesBin", "GovernorBin"}) {
        uint32_t size = 0;
        uint8_t* data = LoadWholeFile(FilePath(folder, town).c_str(), &size);
        benchmark::DoNotOptimize(data);
        OriginalFree(data);
      }
  }
  ReportDeadline(state);
}
BENCHMARK(BM_ReadTheYearlyFilesOnly)->Unit(benchmark::kMillisecond);

}  // namespace
