#include "platform/replay/replay.h"

#include "platform/lockstep.h"

namespace {
int g_mode = kReplayOff;
}

// Neither recording nor replaying is available yet: the game runs live and
// every outside value passes through unchanged.
void ReplayInitialize() {
  g_mode = kReplayOff;
  LockstepInitialize();
}
void ReplayShutdown() { g_mode = kReplayOff; }
// Worker threads read the mode while the main thread may change it.
int ReplayMode() { return __atomic_load_n(&g_mode, __ATOMIC_ACQUIRE); }
void ReplaySetModeForTest(int mode) { __atomic_store_n(&g_mode, mode, __ATOMIC_RELEASE); }
uint64_t ReplayValue(const char*, uint64_t value) { return value; }
size_t ReplayBytes(const char*, void*, size_t length) { return length; }
