// The real binary on a fresh demo tree, headless and recording so that
// frames are dumped (every few frames) until the exit timer closes it.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "fixtures/process_runner.h"

struct RecordedDemoRun {
  std::string tree;
  std::string lastDump;  // empty when no frame was dumped
};

inline RecordedDemoRun RunRecordedDemoGame(const std::string& exitAfterMs, const std::string& dumpEvery) {
  RecordedDemoRun run{MakeTempDirectory(), ""};
  ProcessResult made = MakeDemoTree(SM_BINARY_PATH, run.tree);
  EXPECT_TRUE(made.exited && made.exitCode == 0) << made.standardError;
  ProcessOptions options;
  options.directory = run.tree;
  options.unset = {"DISPLAY",           "WAYLAND_DISPLAY", "SALTMARROW_WINDOW_SCALE", "SALTMARROW_HANG_AFTER_MS",
                   "SALTMARROW_QOL",    "SALTMARROW_REPLAY", "SALTMARROW_FRAME_DUMP_FRAMES", "SALTMARROW_SCALER"};
  options.set = {{"SALTMARROW_LOG", run.tree + "/game.log"},
                 {"SDL_VIDEODRIVER", "dummy"},
                 {"SDL_AUDIODRIVER", "dummy"},
                 {"SALTMARROW_AUDIO_DEVICE", "dummy"},
                 {"SALTMARROW_RECORD", run.tree + "/run.rec"},
                 {"SALTMARROW_FRAME_DUMP", run.tree + "/frames"},
                 {"SALTMARROW_FRAME_DUMP_EVERY", dumpEvery},
                 {"SALTMARROW_EXIT_AFTER_MS", exitAfterMs}};
  ProcessResult result = RunProcess(SM_BINARY_PATH, options);
  EXPECT_TRUE(result.exited) << result.standardError;
  EXPECT_EQ(result.exitCode, 0) << result.standardError;
  std::vector<std::string> names;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(run.tree + "/frames", error))
    names.push_back(entry.path().string());
  std::sort(names.begin(), names.end());
  if (!names.empty()) run.lastDump = names.back();
  return run;
}
