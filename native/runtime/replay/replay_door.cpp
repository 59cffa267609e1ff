// The door's state, its mode, the services handed down from above, and the
// shutdown that closes the stream, trace and thread log.
#include <cstdarg>
#include <cstdlib>

#include "os/process_info.h"
#include "runtime/format.h"
#include "runtime/log.h"
#include "runtime/replay/replay.h"
#include "runtime/replay/replay_state.h"

ReplayState g_replay;
int g_mode = kReplayOff;
ReplayDumpSettings g_dump;
ReplayActivations g_activations;

namespace {

const ReplayDoorServices* g_doorServices;

// Shutdown writes without the lock: it may run while a crashed thread holds it.
void TraceDirect(const char* format, ...) {
  char line[kTraceLineSize];
  va_list arguments;
  va_start(arguments, format);
  FormatTraceLine(line, format, arguments);
  va_end(arguments);
  WriteTextLine(g_replay.trace, line);
  fflush(g_replay.trace);
}

void CloseFile(FILE** file) {
  if (*file == nullptr) return;
  fclose(*file);
  __atomic_store_n(file, nullptr, __ATOMIC_RELEASE);
}

void WriteTraceEnd() {
  uint32_t chainWaits = g_doorServices != nullptr && g_doorServices->chainWaits != nullptr
                            ? g_doorServices->chainWaits()
                            : 0;
  if (chainWaits > 0)
    TraceDirect("# lockstep: %lu main-thread lock waits ran through a parked worker's own wait; the first is noted "
                "above",
                chainWaits);
  if (g_replay.legacyClockSkipped > 0) {
    TraceDirect("# legacy: %lu recorded Smacker clock reads (dsb.*) skipped; a SALTMARROW-REC 1 stream read by a "
                "build that leaves the movie player's reads live (replay, LegacyClockEntry)",
                g_replay.legacyClockSkipped);
    ReferenceLog("replay: %lu recorded Smacker clock reads (dsb.*) of the version-1 stream were skipped",
                 g_replay.legacyClockSkipped);
  }
  TraceDirect("# end frames=%lu entries=%lu", g_replay.frame, g_replay.entries);
}

}  // namespace

void SetMode(int mode) { __atomic_store_n(&g_mode, mode, __ATOMIC_RELEASE); }
int ReplayMode() { return __atomic_load_n(&g_mode, __ATOMIC_ACQUIRE); }
void ReplaySetModeForTest(int mode) { SetMode(mode); }

void ReplaySetDoorServices(const ReplayDoorServices* services) { g_doorServices = services; }

int DoorOnScheduledThread() {
  if (g_doorServices != nullptr && g_doorServices->onScheduledThread != nullptr)
    return g_doorServices->onScheduledThread();
  return GetCurrentThreadId() == g_replay.mainThread;
}

char* DoorDescribeThread(char* buffer, size_t size) {
  if (g_doorServices != nullptr && g_doorServices->describeThread != nullptr)
    return g_doorServices->describeThread(buffer, size);
  OriginalSnprintf(buffer, size, "thread %lu", GetCurrentThreadId());
  return buffer;
}

char* DoorDescribeSchedule(char* buffer, size_t size) {
  if (g_doorServices != nullptr && g_doorServices->describeSchedule != nullptr)
    return g_doorServices->describeSchedule(buffer, size);
  OriginalSnprintf(buffer, size, "main thread %lu", g_replay.mainThread);
  return buffer;
}

HWND DoorGameWindow(int* focused) {
  *focused = 0;
  if (g_doorServices != nullptr && g_doorServices->gameWindow != nullptr) return g_doorServices->gameWindow(focused);
  return nullptr;
}

void DoorEnterLock(CRITICAL_SECTION* lock) {
  if (g_doorServices != nullptr && g_doorServices->enterLock != nullptr) g_doorServices->enterLock(lock);
  else OsEnterCriticalSection(lock);
}

int ParseActivations(const char* text, ReplayActivations* out) {
  out->count = 0;
  out->next = 0;
  while (*text != 0 && out->count < kActivationSlots) {
    if (*text < '0' || *text > '9') break;
    char* end = nullptr;
    uint32_t frame = static_cast<uint32_t>(strtoul(text, &end, 10));
    uint32_t wParam = 0;
    if (*end == ':') wParam = static_cast<uint32_t>(strtoul(end + 1, &end, 10));
    out->frame[out->count] = frame;
    out->wParam[out->count] = wParam;
    ++out->count;
    while (*end == ',' || *end == ' ') ++end;
    text = end;
  }
  return out->count;
}

void ReplayShutdown() {
  int locked = TryLock();
  if (g_doorServices != nullptr && g_doorServices->beforeShutdown != nullptr) g_doorServices->beforeShutdown();
  if (g_replay.rec != nullptr) {
    FlushRepeat();
    CloseFile(&g_replay.rec);
  }
  if (g_replay.trace != nullptr) {
    WriteTraceEnd();
    CloseFile(&g_replay.trace);
  }
  CloseFile(&g_replay.threads);
  if (locked) Unlock();
}

void ReplayDoorResetForTest() {
  ReplayShutdown();
  SetMode(kReplayOff);
  free(g_replay.stream);
  g_replay = ReplayState{};
  g_replay.traceAtLineCount = -1;
  g_dump = ReplayDumpSettings{};
  g_activations = ReplayActivations{};
}
