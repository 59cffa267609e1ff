// Start-up of the layer from the environment, and the platform's services
// for the replay door.
#include <unistd.h>

#include <cstdlib>
#include <cstring>

#include "os/process_info.h"
#include "platform/frame_dump.h"
#include "platform/lockstep.h"
#include "platform/replay/data_dump.h"
#include "platform/replay/frame_hash.h"
#include "platform/replay/frame_watch.h"
#include "platform/replay/game_state.h"
#include "platform/replay/recorded_hooks.h"
#include "platform/replay/replay_start.h"
#include "platform/window.h"
#include "platform/window_state.h"
#include "runtime/exit_and_iterate.h"
#include "runtime/format.h"
#include "runtime/log.h"
#include "runtime/path_map.h"
#include "runtime/replay/replay.h"
#include "runtime/replay/replay_state.h"

namespace {

int g_exitRegistered;

// An empty value, or one that does not fit, counts as unset.
bool ReadSetting(const char* name, char* buffer, DWORD size) {
  DWORD length = GetEnvironmentVariableA(name, buffer, size);
  if (length == 0 || length >= size) {
    buffer[0] = 0;
    return false;
  }
  return true;
}

// A path longer than the field is cut, as the layer's paths are.
bool ReadPath(const char* name, char* out, size_t size) {
  char value[4096];
  if (!ReadSetting(name, value, sizeof value)) return false;
  OriginalSnprintf(out, size, "%s", value);
  return true;
}

void ReadDumpSettings() {
  char value[32];
  if (!ReadPath("SALTMARROW_DUMP", g_dump.path, sizeof g_dump.path)) return;
  g_dump.frame = ReadSetting("SALTMARROW_DUMP_FRAME", value, sizeof value) ? strtoul(value, nullptr, 10) : 0;
  ReadPath("SALTMARROW_DUMP_AFTER", g_dump.after, sizeof g_dump.after);
}

void ExitShutdown() { ReplayShutdown(); }

bool StartRecording(bool replayAlsoSet) {
  if (replayAlsoSet) ReferenceLog("replay: both SALTMARROW_RECORD and SALTMARROW_REPLAY are set; recording");
  OriginalSnprintf(g_replay.tracePath, sizeof g_replay.tracePath, "%s.trace", g_replay.recPath);
  g_replay.rec = OpenText(g_replay.recPath);
  if (g_replay.rec == nullptr) {
    ReferenceLog("replay: cannot create %s; replay off", g_replay.recPath);
    return false;
  }
  WriteTextLine(g_replay.rec, "SALTMARROW-REC 2");
  g_replay.trace = OpenText(g_replay.tracePath);
  SetMode(kReplayRecord);
  return true;
}

// The stream is read whole, with a terminating NUL, and kept for the run.
bool ReadWholeFile(const char* path) {
  char mapped[1024];
  if (!MapGamePath(path, mapped, sizeof mapped)) return false;
  FILE* file = fopen(mapped, "rb");
  if (file == nullptr) return false;
  size_t capacity = 65536, size = 0;
  char* data = static_cast<char*>(malloc(capacity + 1));
  while (data != nullptr) {
    size_t got = fread(data + size, 1, capacity - size, file);
    size += got;
    if (size < capacity) break;
    char* grown = static_cast<char*>(realloc(data, capacity * 2 + 1));
    if (grown == nullptr) free(data);
    data = grown;
    capacity *= 2;
  }
  bool ok = data != nullptr && !ferror(file);
  fclose(file);
  if (!ok) {
    free(data);
    return false;
  }
  data[size] = 0;
  free(g_replay.stream);
  g_replay.stream = data;
  g_replay.streamSize = size;
  return true;
}

bool StartReplay(const char* replayPath) {
  OriginalSnprintf(g_replay.recPath, sizeof g_replay.recPath, "%s", replayPath);
  OriginalSnprintf(g_replay.tracePath, sizeof g_replay.tracePath, "%s.replay.trace", g_replay.recPath);
  // Mended: a replay was asked for, so a stream that cannot be read, or a
  // file that is no stream, ends the run with a mismatch report instead of
  // a live run that looks replayed.
  if (!ReadWholeFile(g_replay.recPath)) {
    Fatal("cannot read %s", g_replay.recPath);
    ReferenceLog("replay: cannot read %s; replay off", g_replay.recPath);
    return false;
  }
  if (!AcceptStreamHead()) {
    Fatal("%s is not a '%s' stream", g_replay.recPath, "SALTMARROW-REC 2");
    return false;
  }
  g_replay.trace = OpenText(g_replay.tracePath);
  SetMode(kReplayReplay);
  char text[512];
  if (ReadSetting("SALTMARROW_REPLAY_ACTIVATE", text, sizeof text))
    ReferenceLog("replay: SALTMARROW_REPLAY_ACTIVATE=%s (%d WM_ACTIVATEAPP deliveries)", text,
                 ParseActivations(text, &g_activations));
  return true;
}

void OpenThreadLog() {
  char value[8];
  if (ReplayMode() == kReplayOff || !ReadSetting("SALTMARROW_REC_THREADS", value, sizeof value) || value[0] != '1')
    return;
  char path[kReplayThreadsPathSize];
  OriginalSnprintf(path, sizeof path, "%s%s", g_replay.recPath,
                   ReplayMode() == kReplayRecord ? ".threads" : ".replay.threads");
  g_replay.threads = OpenText(path);
  if (g_replay.threads != nullptr) ReferenceLog("replay: per-thread entry log %s", path);
  else ReferenceLog("replay: cannot create %s", path);
}

void LogSummary() {
  int mode = ReplayMode();
  if (g_replay.trace != nullptr) {
    char line[kTraceLineSize];
    OriginalSnprintf(line, sizeof line, "# saltmarrow trace mode=%s rec=%s",
                     mode == kReplayRecord ? "record" : mode == kReplayReplay ? "replay" : "off",
                     mode == kReplayOff ? "-" : g_replay.recPath);
    WriteTextLine(g_replay.trace, line);
    fflush(g_replay.trace);
  }
  if (mode == kReplayRecord)
    ReferenceLog("replay: recording to %s (trace %s)", g_replay.recPath, g_replay.tracePath);
  else if (mode == kReplayReplay)
    ReferenceLog("replay: replaying %s (format %d, %lu bytes; trace %s)", g_replay.recPath, g_replay.streamVersion,
                 static_cast<uint32_t>(g_replay.streamSize), g_replay.tracePath);
  else
    ReferenceLog("replay: off%s%s", g_replay.trace != nullptr ? "; trace " : "",
                 g_replay.trace != nullptr ? g_replay.tracePath : "");
}

// The stream's first entry names the game image's layout it was recorded
// in: a build laid out otherwise would replay every input and still hash
// every frame differently, so it refuses the stream at once.
void MatchImageLayout() {
  uint32_t live = ImageLayoutHash();
  uint32_t recorded = ReplayValue("image.layout", live);
  if (ReplayMode() != kReplayReplay || recorded == live) return;
  Lock();
  Fatal("recorded by a build of another game-image layout (%08lx; this build %08lx)", recorded, live);
  Unlock();
}

// The platform's last data dump, unless a frame or a trace line asked for it.
void DumpAtShutdown() {
  if (g_dump.frame == 0 && g_dump.after[0] == 0) DumpOriginalData("shutdown");
}

HWND GameWindow(int* focused) {
  *focused = g_focused;
  return WindowHandle();
}

const ReplayDoorServices kPlatformReplayServices = {
    LockstepOnScheduledThread, LockstepDescribeCurrentThread, LockstepDescribeSchedule,
    GameWindow,                LockstepChainWaits,            DumpAtShutdown,
    EnterCriticalSection,
};

}  // namespace

const ReplayDoorServices* PlatformReplayServices() { return &kPlatformReplayServices; }

void ReplayInitialize() {
  char record[kReplayPathSize], replay[kReplayPathSize], trace[kReplayPathSize];
  bool haveRecord = ReadPath("SALTMARROW_RECORD", record, sizeof record);
  bool haveReplay = ReadPath("SALTMARROW_REPLAY", replay, sizeof replay);
  bool haveTrace = ReadPath("SALTMARROW_TRACE", trace, sizeof trace);
  LockstepInitialize();
  g_replay.mainThread = GetCurrentThreadId();
  Lock();
  Unlock();
  if (!g_exitRegistered) {
    g_exitRegistered = 1;
    OriginalFunction004f534e(ExitShutdown);
  }
  CheckHashMaskOrder();
  BuildHashMask();
  ReadDumpSettings();
  if (haveRecord) {
    OriginalSnprintf(g_replay.recPath, sizeof g_replay.recPath, "%s", record);
    if (!StartRecording(haveReplay)) return;
  } else if (haveReplay) {
    if (!StartReplay(replay)) return;
  } else if (haveTrace) {
    OriginalSnprintf(g_replay.tracePath, sizeof g_replay.tracePath, "%s", trace);
    g_replay.trace = OpenText(g_replay.tracePath);
    if (g_replay.trace == nullptr) ReferenceLog("replay: cannot create trace %s", g_replay.tracePath);
  }
  OpenThreadLog();
  LogSummary();
  if (ReplayMode() == kReplayOff) FrameDumpNoteReplayOff();
  if (ReplayMode() == kReplayRecord) SaveGameState();
  if (ReplayMode() == kReplayReplay && RestoreGameState() < 0) {
    ReplayShutdown();
    _exit(3);
  }
  if (ReplayMode() != kReplayOff) MatchImageLayout();
}

void ReplayResetForTest() {
  ReplaySetDoorServices(PlatformReplayServices());
  ReplayDoorResetForTest();
  FrameWatchReset();
  RecordedHooksReset();
}

int ReplayLoadStreamForTest(const char* text, size_t size) {
  ReplayResetForTest();
  LockstepInitialize();
  g_replay.mainThread = GetCurrentThreadId();
  char* copy = static_cast<char*>(malloc(size + 1));
  if (copy == nullptr) return 0;
  memcpy(copy, text, size);
  copy[size] = 0;
  g_replay.stream = copy;
  g_replay.streamSize = size;
  if (!AcceptStreamHead()) return 0;
  SetMode(kReplayReplay);
  return 1;
}
