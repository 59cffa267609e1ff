// The town-scene preload starts one worker at a time: a start while an
// earlier worker runs is refused, the worker's return allows the next, and
// a thread start that fails leaves no worker counted as running.
#include "town/town_preload.h"

#include <gtest/gtest.h>

#include "runtime/game_thread_start.h"

namespace {

int g_starts;
uintptr_t g_answer;
uintptr_t CountStart(GameThreadRoutine routine, uint32_t, void*) {
  EXPECT_EQ(routine, EnterOriginalNearestTownScene);
  ++g_starts;
  return g_answer;
}

class TownPreload : public ::testing::Test {
 protected:
  void SetUp() override {
    g_starts = 0, g_answer = 1;
    g_townPreloadRunning = 0;
    SetGameThreadServices({CountStart, nullptr});
  }
  void TearDown() override {
    SetGameThreadServices({nullptr, nullptr});
    g_townPreloadRunning = 0;
  }
};

TEST_F(TownPreload, ASecondStartWaitsUntilTheWorkerReturns) {
  EXPECT_EQ(StartOriginalTownScenePreload(), 1);
  EXPECT_EQ(g_townPreloadRunning, 1);
  EXPECT_EQ(StartOriginalTownScenePreload(), 0) << "the first worker still runs";
  EXPECT_EQ(g_starts, 1);
  EnterOriginalNearestTownScene(nullptr);
  EXPECT_EQ(g_townPreloadRunning, 0);
  EXPECT_EQ(StartOriginalTownScenePreload(), 1);
  EXPECT_EQ(g_starts, 2);
}

TEST_F(TownPreload, AFailedThreadStartLeavesNoWorkerRunning) {
  g_answer = kBeginThreadFailed;
  EXPECT_EQ(StartOriginalTownScenePreload(), 0);
  EXPECT_EQ(g_townPreloadRunning, 0);
  g_answer = 1;
  EXPECT_EQ(StartOriginalTownScenePreload(), 1);
  EXPECT_EQ(g_starts, 2);
}

}  // namespace
