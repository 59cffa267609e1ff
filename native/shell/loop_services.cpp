// The services of higher rooms the main loop runs, as the wiring registered
// them.
#include "shell/main_loop.h"

namespace {

GameLoopServices g_gameLoopServices;

}  // namespace

void SetGameLoopServices(const GameLoopServices& services) { g_gameLoopServices = services; }

const GameLoopServices& GameLoop() { return g_gameLoopServices; }
