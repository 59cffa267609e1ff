// The town-scene preload worker and the lock it shares with the battle
// frame: the worker releases and creates entities, lists and bundles while
// the game fiber updates and draws the battle, so each holds the lock over
// that work.
#pragma once

#include <cstdint>

// 1 from the worker's start until it returns.
extern int32_t g_townPreloadRunning;

// The thread routine StartOriginalTownScenePreload starts: releases the
// scene and loads that of the town nearest the camera target, if any.
void EnterOriginalNearestTownScene(void* argument);
// Starts the worker unless an earlier one still runs; 1 when one started.
int StartOriginalTownScenePreload();

// The town scene's lock (recursive; lock-step aware under record and replay).
void LockOriginalTownScene();
void UnlockOriginalTownScene();
struct TownSceneGuard {
  TownSceneGuard() { LockOriginalTownScene(); }
  ~TownSceneGuard() { UnlockOriginalTownScene(); }
  TownSceneGuard(const TownSceneGuard&) = delete;
  TownSceneGuard& operator=(const TownSceneGuard&) = delete;
};
