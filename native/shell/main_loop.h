// The game's main loop and the small services the start-up relies on.
#pragma once

#include <cstdint>

#include "os/win_types.h"

// Start-up, then frames until WM_QUIT; 0 when the display cannot open, else
// the WM_QUIT's wParam. Only the instance is used.
int RunGameMainLoop(HINSTANCE instance, HINSTANCE previousInstance, LPSTR commandLine, int showCommand);
// The ten start-up steps; 0 when the display context cannot be created.
int StartOriginalGame(HINSTANCE instance);
// One frame: pump, switch, update steps, present, pace. 1 once WM_QUIT
// arrived, with its wParam in *exitCode.
int RunOriginalGameFrame(int* exitCode);
void NoOpCallback(void* argument);

// What the loop runs of the rooms above it, registered by the wiring at
// start-up: the start-up load and the release of the game's assets, and a
// simulation step's world camera, clock tick and emptied draw queues, and
// the town scene's building surface made once at start-up. An
// unregistered service does nothing.
struct GameLoopServices {
  void (*initializeAssets)();
  void (*releaseAssets)();
  void (*applyWorldCamera)(int force);
  void (*advanceSimulation)();
  void (*resetDrawQueues)();
  void (*createTownSurface)();
};
void SetGameLoopServices(const GameLoopServices& services);
const GameLoopServices& GameLoop();

// Tests only: where the frame limiter's wait goes (null: WindowPacedSleep).
void SetOriginalFrameSleepForTest(void (*sleep)(uint32_t ms));
