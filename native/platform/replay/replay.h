// Record and replay of every outside value the game reads.
#pragma once

#include <cstddef>
#include <cstdint>

enum ReplayModeValue { kReplayOff = 0, kReplayRecord = 1, kReplayReplay = 2 };

void ReplayInitialize();
void ReplayShutdown();
int ReplayMode();
// Tests only: forces a mode without a recording behind it.
void ReplaySetModeForTest(int mode);

// The one door for outside values: a recording stores the value, a replay
// substitutes the recorded one, otherwise the value passes unchanged.
uint64_t ReplayValue(const char* tag, uint64_t value);
// The same for a block of bytes; returns the length now in the buffer.
size_t ReplayBytes(const char* tag, void* buffer, size_t length);
