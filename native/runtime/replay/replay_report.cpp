// The layer's notes, the mismatch report, the trace writer, the per-thread
// entry log and the stream-line probe.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>

#include "os/critical_section.h"
#include "os/process_info.h"
#include "runtime/format.h"
#include "runtime/log.h"
#include "runtime/path_map.h"
#include "runtime/replay/replay.h"
#include "runtime/replay/replay_state.h"
#include "runtime/stack_trace.h"

namespace {

CRITICAL_SECTION g_replayLock;
std::once_flag g_replayLockOnce;
int g_replayLockReady;

void CreateLock() {
  std::call_once(g_replayLockOnce, [] {
    InitializeCriticalSection(&g_replayLock);
    __atomic_store_n(&g_replayLockReady, 1, __ATOMIC_RELEASE);
  });
}

void WriteTraceText(const char* text) {
  if (g_replay.trace == nullptr) return;
  WriteTextLine(g_replay.trace, text);
  fflush(g_replay.trace);
}

}  // namespace

void Lock() {
  CreateLock();
  DoorEnterLock(&g_replayLock);
}
void Unlock() { LeaveCriticalSection(&g_replayLock); }
int TryLock() { return LockExists() && TryEnterCriticalSection(&g_replayLock) ? 1 : 0; }
int LockExists() { return __atomic_load_n(&g_replayLockReady, __ATOMIC_ACQUIRE); }

void WriteTextLine(FILE* file, const char* text) {
  if (file == nullptr) return;
  fputs(text, file);
  fputs("\r\n", file);
}

FILE* OpenText(const char* path) {
  char mapped[1024];
  if (path == nullptr || path[0] == 0 || !MapGamePath(path, mapped, sizeof mapped)) return nullptr;
  FILE* file = fopen(mapped, "wb");
  if (file == nullptr) return nullptr;
  setvbuf(file, nullptr, _IOFBF, 65536);
  PathMapNoteCreated(mapped);
  return file;
}

void NoteV(const char* format, va_list arguments) {
  char text[kNoteSize];
  OriginalVsnprintf(text, sizeof text, format, arguments);
  text[sizeof text - 1] = 0;
  if (g_replay.trace != nullptr) {
    fputs("# ", g_replay.trace);
    WriteTraceText(text);
  }
  ReferenceLog("replay: %s", text);
}

void Note(const char* format, ...) {
  va_list arguments;
  va_start(arguments, format);
  NoteV(format, arguments);
  va_end(arguments);
}

void FormatTraceLine(char* line, const char* format, va_list arguments) {
  OriginalVsnprintf(line, kTraceLineSize, format, arguments);
  line[kTraceLineSize - 1] = 0;
}

void ReplayTrace(const char* format, ...) {
  if (__atomic_load_n(&g_replay.trace, __ATOMIC_ACQUIRE) == nullptr) return;
  char line[kTraceLineSize];
  va_list arguments;
  va_start(arguments, format);
  FormatTraceLine(line, format, arguments);
  va_end(arguments);
  Lock();
  WriteTraceText(line);
  if (g_dump.after[0] != 0 && strstr(line, g_dump.after) != nullptr) g_dump.armed = 1;
  Unlock();
}

void Fatal(const char* format, ...) {
  int focused = 0;
  HWND window = DoorGameWindow(&focused);
  char message[kTraceLineSize];
  va_list arguments;
  va_start(arguments, format);
  FormatTraceLine(message, format, arguments);
  va_end(arguments);
  Note("MISMATCH at entry %lu (.rec line %lu, frame %lu): %s", g_replay.entries, g_replay.streamLine,
       g_replay.frame, message);
  char thread[192];
  Note("MISMATCH called from %s", DoorDescribeThread(thread, sizeof thread));
  ReferenceLogStackTrace("replay: MISMATCH");
  char schedule[1280];
  Note("MISMATCH schedule: %s", DoorDescribeSchedule(schedule, sizeof schedule));
  // The window layer has no desktop: the game window is the foreground one
  // while it holds the input focus.
  HWND foreground = window != nullptr && focused ? window : nullptr;
  Note("MISMATCH window: %s layer, game window %p, foreground %p (%s); window procedure %s", "sdl", window,
       foreground, window != nullptr && foreground == window ? "the game is active" : "the game is NOT active",
       "queued by the window layer");
  char choice[8];
  DWORD length = GetEnvironmentVariableA("SALTMARROW_REPLAY_ON_MISMATCH", choice, sizeof choice);
  bool live = length != 0 && length < sizeof choice && strcmp(choice, "live") == 0;
  // The report itself is the log's; the user who asked for the replay
  // learns where it is.
  fprintf(stderr, "saltmarrow-reference: replay mismatch at entry %u (frame %u): %s; %s; the report is in %s\n",
          g_replay.entries, g_replay.frame, message, live ? "going on live" : "exit code 3", g_logPath);
  if (!live) {
    ReplayShutdown();
    _exit(3);
  }
  Note("MISMATCH: continuing live from here (SALTMARROW_REPLAY_ON_MISMATCH=live); nothing after this frame is "
       "replayed");
  g_replay.wentLive = 1;
  SetMode(kReplayOff);
}

void Exhausted() {
  Note("replay stream exhausted after %lu entries at frame %lu; continuing live", g_replay.entries, g_replay.frame);
  SetMode(kReplayOff);
}

void NoteThreadChange(const char* tag) {
  if (g_replay.threads == nullptr) return;
  uint32_t self = GetCurrentThreadId();
  if (self == g_replay.threadsLast) return;
  g_replay.threadsLast = self;
  char thread[192];
  char line[kTraceLineSize];
  OriginalSnprintf(line, sizeof line, "entry %lu frame %lu tag %s: %s", g_replay.entries, g_replay.frame, tag,
                   DoorDescribeThread(thread, sizeof thread));
  WriteTextLine(g_replay.threads, line);
  fflush(g_replay.threads);
}

void TraceAtLine() {
  if (g_replay.traceAtLineCount < 0) {
    g_replay.traceAtLineCount = 0;
    char text[128];
    DWORD length = GetEnvironmentVariableA("SALTMARROW_TRACE_AT_LINE", text, sizeof text);
    const char* at = length > 0 && length < sizeof text ? text : "";
    while (*at != 0 && g_replay.traceAtLineCount < 8) {
      char* end = nullptr;
      unsigned long line = strtoul(at, &end, 10);
      if (end == at) break;
      g_replay.traceAtLine[g_replay.traceAtLineCount++] = static_cast<uint32_t>(line);
      at = *end == ',' ? end + 1 : end;
      if (*end != ',') break;
    }
  }
  for (int i = 0; i < g_replay.traceAtLineCount; ++i) {
    if (g_replay.traceAtLine[i] != g_replay.streamLine) continue;
    char thread[160];
    ReferenceLog("replay: at .rec line %lu (frame %lu): %s", g_replay.streamLine, g_replay.frame,
                 DoorDescribeThread(thread, sizeof thread));
    ReferenceLogStackTrace("replay: trace at line");
    return;
  }
}
