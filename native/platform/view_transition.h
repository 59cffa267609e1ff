// The host of the game's main loop and the transitions between its screens.
#pragma once

#include "os/win_types.h"

using GameMainLoop = int (*)(HINSTANCE, HINSTANCE, LPSTR, int);

// Runs the main loop with the four entry arguments and returns its result.
int ViewTransitionRun(GameMainLoop mainLoop, HINSTANCE instance, HINSTANCE previousInstance, LPSTR commandLine,
                      int showCommand);
