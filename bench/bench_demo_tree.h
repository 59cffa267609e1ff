// The demo tree for benchmarks that run on the game's own files: written by
// make_demo_data into a scratch directory, which becomes the working
// directory, and the first files of the asset load read from it.
#pragma once

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <initializer_list>
#include <string>

#include "app/startup.h"
#include "entity/entity.h"

#include "entity/image_vars.h"
#include "fixtures/process_runner.h"
#include "frontend/game_assets.h"
#include "runtime/arena.h"
#include "shell/heading_tables.h"
#include "shell/image_vars.h"
#include "world/tuning_block.h"

// Null once the tree is written and entered, else why not.
inline const char* WriteBenchDemoTree() {
  std::string tree = MakeTempDirectory();
  ProcessOptions make;
  make.arguments = {tree};
  ProcessResult made = RunProcess(SM_MAKE_DEMO_DATA_PATH, make);
  if (!made.exited || made.exitCode != 0) return "make_demo_data failed";
  if (chdir(tree.c_str()) != 0) return "the demo tree cannot be entered";
  return nullptr;
}

// The entity blocks' allocator, the tuning block and the sine table; null
// once they load, else which did not.
inline const char* LoadBenchTuningAndSines() {
  g_entityBlockAllocator = OriginalMalloc;
  if (!LoadOriginalGameStartupDataFile(kTuningFilePath)) return "the tuning block (data/normal.dat) does not load";
  g_sinCosineTable = LoadOriginalSinCosineTable(kSinTablePath);
  if (g_sinCosineTable == nullptr) return "the sine table (Data/SinTable.dat) does not load";
  return nullptr;
}

// The rooms connected, the tree written and entered, then each step in
// order, once per binary; false (the case skipped with the first fault,
// which is also printed under the benchmark's name) when one failed.
inline bool SetUpOnBenchDemoTree(benchmark::State& state, const char* bench,
                                 std::initializer_list<const char* (*)()> steps) {
  static const char* fault = nullptr;
  static bool tried = false;
  if (!tried) {
    tried = true;
    ConnectRooms();
    fault = WriteBenchDemoTree();
    for (auto step : steps)
      if (fault == nullptr) fault = step();
    if (fault != nullptr) fprintf(stderr, "%s: %s\n", bench, fault);
  }
  if (fault == nullptr) return true;
  state.SkipWithError(fault);
  return false;
}
