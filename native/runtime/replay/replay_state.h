// The stream layer's shared state and its internal operations, for the
// door's files and platform/replay only. Everything is guarded by the replay
// lock.
#pragma once

#include <cstdarg>
#include <cstdint>
#include <cstdio>

#include "os/critical_section.h"
#include "os/win_types.h"

constexpr int kReplayTagSize = 128;
constexpr int kReplayPathSize = 520;
constexpr int kReplayThreadsPathSize = 552;
constexpr int kTraceLineSize = 1024;
constexpr int kNoteSize = 2560;
constexpr int kActivationSlots = 32;

struct ReplayState {
  uint32_t frame;
  uint32_t entries;
  int streamVersion;
  uint32_t streamLine;
  FILE* rec;
  char* stream;
  size_t streamSize;
  size_t cursor;
  int haveLast;
  char lastTag[kReplayTagSize];
  uint32_t lastValue;
  uint32_t repeat;
  uint32_t repeatLeft;
  char repeatTag[kReplayTagSize];
  uint32_t repeatValue;
  int wentLive;
  uint32_t legacyClockSkipped;
  FILE* trace;
  FILE* threads;
  uint32_t threadsLast;
  uint32_t traceAtLine[8];
  int traceAtLineCount = -1;
  char recPath[kReplayPathSize];
  char tracePath[kReplayPathSize];
  uint32_t mainThread;
};

extern ReplayState g_replay;
extern int g_mode;

struct ReplayDumpSettings {
  char path[kReplayPathSize];
  uint32_t frame;
  char after[128];
  int armed;
};
extern ReplayDumpSettings g_dump;

struct ReplayActivations {
  uint32_t frame[kActivationSlots];
  uint32_t wParam[kActivationSlots];
  int count;
  int next;
};
extern ReplayActivations g_activations;

void SetMode(int mode);
// The services handed down from above (ReplaySetDoorServices), or the
// door's own answers without them.
int DoorOnScheduledThread();
char* DoorDescribeThread(char* buffer, size_t size);
char* DoorDescribeSchedule(char* buffer, size_t size);
HWND DoorGameWindow(int* focused);
void DoorEnterLock(CRITICAL_SECTION* lock);
// Tests: shuts down and forgets the door's state.
void ReplayDoorResetForTest();
void Lock();
void Unlock();
// 1 when the lock was taken without waiting (shutdown from any thread).
int TryLock();
int LockExists();

// Writes a line and its CR LF into a text file; write errors are ignored.
void WriteTextLine(FILE* file, const char* text);
// Creates a text file for writing with a 64 KB buffer; the path is mapped.
FILE* OpenText(const char* path);

// Formats one trace line, cut at kTraceLineSize - 1 characters.
void FormatTraceLine(char* line, const char* format, va_list arguments);
void Note(const char* format, ...);
void NoteV(const char* format, va_list arguments);
// The mismatch report: ends the process with exit code 3, or returns after
// turning replay off when SALTMARROW_REPLAY_ON_MISMATCH is "live".
void Fatal(const char* format, ...);
void Exhausted();
void FlushRepeat();
void NoteThreadChange(const char* tag);
void TraceAtLine();

// The reader's value and byte-buffer reads (replay mode, under the lock).
uint32_t ReadValue(const char* tag, uint32_t live);
void ReadBytes(const char* tag, uint8_t* buffer, size_t length);
// At a frame boundary: a run still pending is a mismatch.
void EndFrameRun();
// Accepts the first line of g_replay.stream; 1 on success.
int AcceptStreamHead();

// Parses SALTMARROW_REPLAY_ACTIVATE's shape into the activation list.
int ParseActivations(const char* text, ReplayActivations* out);
