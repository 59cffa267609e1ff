#include "runtime/game_thread_start.h"

namespace {

GameThreadServices g_gameThreadServices;

}  // namespace

void SetGameThreadServices(GameThreadServices services) { g_gameThreadServices = services; }

uintptr_t BeginGameThread(GameThreadRoutine routine, uint32_t stackSize, void* argument) {
  if (g_gameThreadServices.begin == nullptr) return kBeginThreadFailed;
  return g_gameThreadServices.begin(routine, stackSize, argument);
}

void JoinGameWorkers() {
  if (g_gameThreadServices.joinWorkers != nullptr) g_gameThreadServices.joinWorkers();
}
