// The game's thread start and the join of its workers, as the rooms below
// the wiring reach them: the wiring owns both (it knows every worker and how
// each one starts) and registers them at start-up. Without a registration no
// thread starts and the join has nothing to wait for.
#pragma once

#include <cstdint>

// The game's thread routines (the runtime library's thread start shape).
using GameThreadRoutine = void (*)(void* argument);

constexpr uintptr_t kBeginThreadFailed = static_cast<uintptr_t>(-1);

struct GameThreadServices {
  // A thread handle value, or kBeginThreadFailed.
  uintptr_t (*begin)(GameThreadRoutine routine, uint32_t stackSize, void* argument);
  // Waits for the live workers to end; on the main thread.
  void (*joinWorkers)();
};
void SetGameThreadServices(GameThreadServices services);

// The registered start, or kBeginThreadFailed without one.
uintptr_t BeginGameThread(GameThreadRoutine routine, uint32_t stackSize, void* argument);
void JoinGameWorkers();
