// Record and replay of every outside value the game reads: the mode, the
// one door for values and byte buffers, the trace and the shutdown. The
// start-up from the environment is the platform's (platform/replay).
#pragma once

#include <cstddef>
#include <cstdint>

#include "os/critical_section.h"
#include "os/win_types.h"

enum ReplayModeValue { kReplayOff = 0, kReplayRecord = 1, kReplayReplay = 2 };

// Closes the stream, trace and thread log; safe to call any number of times.
void ReplayShutdown();
int ReplayMode();
// Tests only: forces a mode without a recording behind it.
void ReplaySetModeForTest(int mode);

// What the door needs from the layers above it, handed down once at start-up
// by the program's wiring. Without it every call on the thread that opened
// the stream is scheduled and threads are described by their ids.
struct ReplayDoorServices {
  // 1 when a call on this thread takes part in recording or replay.
  int (*onScheduledThread)();
  // One-line descriptions for the mismatch report; both answer the buffer.
  char* (*describeThread)(char* buffer, size_t size);
  char* (*describeSchedule)(char* buffer, size_t size);
  // The game window, and in *focused whether it holds the input focus.
  HWND (*gameWindow)(int* focused);
  // Main-thread lock waits that ran through a chain of worker waits.
  uint32_t (*chainWaits)();
  // Runs first in ReplayShutdown (the last data dump).
  void (*beforeShutdown)();
  // Takes the door's own lock: the scheduler's wait, so a lock-step thread
  // waits as it does for every other lock.
  void (*enterLock)(CRITICAL_SECTION* lock);
};
void ReplaySetDoorServices(const ReplayDoorServices* services);

// 1 when a call on this thread takes part in recording or replay.
int ReplayActive();

// The one door for outside values: a recording stores the value, a replay
// returns the recorded one, otherwise the value passes unchanged.
uint32_t ReplayValue(const char* tag, uint32_t value);
// The same for a block of bytes (a replay overwrites the buffer); returns
// the length.
size_t ReplayBytes(const char* tag, void* buffer, size_t length);
// One line into the trace (cut at 1023 characters) when a trace is open.
void ReplayTrace(const char* format, ...);
