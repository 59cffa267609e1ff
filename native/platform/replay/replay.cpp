#include "platform/replay/replay.h"

namespace {
int g_mode = kReplayOff;
}

// Neither recording nor replaying is available yet: the game runs live and
// every outside value passes through unchanged.
void ReplayInitialize() { g_mode = kReplayOff; }
void ReplayShutdown() { g_mode = kReplayOff; }
int ReplayMode() { return g_mode; }
uint64_t ReplayValue(const char*, uint64_t value) { return value; }
size_t ReplayBytes(const char*, void*, size_t length) { return length; }
