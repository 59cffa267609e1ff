// The game's main loop and the small services the start-up relies on.
#pragma once

#include <cstdint>

#include "os/win_types.h"

int RunGameMainLoop(HINSTANCE instance, HINSTANCE previousInstance, LPSTR commandLine, int showCommand);
void NoOpCallback(void* argument);
