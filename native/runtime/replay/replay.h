// Record and replay of every outside value the game reads: the mode, the
// one door for values and byte buffers, the trace, start-up and shutdown.
#pragma once

#include <cstddef>
#include <cstdint>

enum ReplayModeValue { kReplayOff = 0, kReplayRecord = 1, kReplayReplay = 2 };

// Starts the layer from the environment (SALTMARROW_RECORD, _REPLAY, _TRACE
// and the rest); once, on the main thread, before the game logic runs.
void ReplayInitialize();
// Closes the stream, trace and thread log; safe to call any number of times.
void ReplayShutdown();
int ReplayMode();
// Tests only: forces a mode without a recording behind it.
void ReplaySetModeForTest(int mode);
// Tests only: shuts down and forgets every piece of state, so the layer can
// be started again.
void ReplayResetForTest();
// Tests and fuzzing: replays the given stream text as if read from a file;
// 1 when its first line was accepted.
int ReplayLoadStreamForTest(const char* text, size_t size);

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
