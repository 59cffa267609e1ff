#include "platform/replay/recorded_hooks.h"

#include <cstdlib>
#include <cstring>

#include "os/clock.h"
#include "os/process_info.h"
#include "platform/lockstep.h"
#include "platform/message_queue.h"
#include "platform/replay/frame_hash.h"
#include "platform/window.h"
#include "platform/window_input.h"
#include "platform/window_messages.h"
#include "runtime/log.h"
#include "runtime/replay/replay.h"
#include "runtime/replay/replay_state.h"

namespace {

constexpr uint32_t kPrivateActivateApp = 0x801C;
constexpr int kDrainLimit = 256;

DWORD (*g_realGetTickCount)();
DWORD (*g_realTimeGetTime)();
int g_realReady;
WNDPROC g_gameWindowProc;
HWND g_hookedWindow;
void (*g_frameBoundaryHook)();

// The real clocks are the operating system's; they are always there.
void ResolveReal() {
  if (__atomic_load_n(&g_realReady, __ATOMIC_ACQUIRE)) return;
  g_realGetTickCount = &OsGetTickCount;
  g_realTimeGetTime = &OsTimeGetTime;
  if (g_realGetTickCount == nullptr || g_realTimeGetTime == nullptr) {
    ReferenceLog("replay: fatal: cannot resolve the real GetTickCount/timeGetTime");
    exit(3);
  }
  __atomic_store_n(&g_realReady, 1, __ATOMIC_RELEASE);
}

bool Recording() { return ReplayMode() == kReplayRecord; }

HWND MainWindow() { return WindowHandle(); }

void PutWord(uint8_t* at, uint32_t value) {
  for (int i = 0; i < 4; ++i) at[i] = static_cast<uint8_t>(value >> (8 * i));
}
uint32_t GetWord(const uint8_t* at) {
  return static_cast<uint32_t>(at[0]) | static_cast<uint32_t>(at[1]) << 8 | static_cast<uint32_t>(at[2]) << 16 |
         static_cast<uint32_t>(at[3]) << 24;
}

BOOL LivePeekMessage(MSG* record, HWND window, UINT first, UINT last, UINT remove) {
  return WindowPeekMessage(record, window, first, last, remove);
}

void HookWindowProc() {
  if (g_gameWindowProc != nullptr || ReplayMode() == kReplayOff || GetCurrentThreadId() != g_replay.mainThread)
    return;
  g_hookedWindow = MainWindow();
  g_gameWindowProc = WindowGetWindowProc();
  if (g_gameWindowProc != nullptr)
    ReferenceLog("replay: sdl window layer; WM_ACTIVATEAPP is queued by the window layer, no subclass installed");
}

void InjectActivations() {
  uint32_t ending = g_replay.frame + 1;
  while (g_activations.next < g_activations.count && g_activations.frame[g_activations.next] <= ending) {
    uint32_t frame = g_activations.frame[g_activations.next];
    uint32_t wParam = g_activations.wParam[g_activations.next];
    ++g_activations.next;
    if (g_gameWindowProc == nullptr || g_hookedWindow == nullptr) continue;
    ReplayTrace("# SALTMARROW_REPLAY_ACTIVATE: WM_ACTIVATEAPP wParam %lu delivered at frame %lu (asked for %lu)",
                wParam, ending, frame);
    g_gameWindowProc(g_hookedWindow, WM_ACTIVATEAPP, wParam, 0);
  }
}

void EndFrame() {
  LockstepYield();
  // The workers are parked: nothing of the game runs beside the hook.
  if (void (*hook)() = __atomic_load_n(&g_frameBoundaryHook, __ATOMIC_ACQUIRE)) hook();
  ReplayFrame();
}

BOOL RecordPeek(MSG* record, HWND window, UINT first, UINT last, UINT remove) {
  if (LivePeekMessage(record, window, first, last, remove)) {
    uint8_t packed[kRecordedMessageSize];
    PackMessage(packed, *record);
    ReplayValue("PeekMessageA", 1);
    ReplayBytes("MSG", packed, sizeof packed);
    return 1;
  }
  ReplayValue("PeekMessageA", 0);
  EndFrame();
  return 0;
}

// Live input never reaches the game during a replay; a live WM_QUIT ends it,
// and so does a live WM_CLOSE.
// Mended: the exit timer's WM_CLOSE and SIGTERM or SIGINT (which SDL turns
// into WM_CLOSE) were dropped with the rest, so a replay that never ended
// could only be killed.
bool DrainLiveQueue(MSG* record) {
  for (int i = 0; i < kDrainLimit; ++i) {
    MSG live{};
    if (!WindowPeekMessage(&live, nullptr, 0, 0, PM_REMOVE)) return false;
    if (live.message == WM_PAINT) ValidateRect(live.window, nullptr);
    if (live.message != WM_QUIT && live.message != WM_CLOSE) continue;
    Lock();
    Note("live %s at frame %lu; replay ends, continuing live", live.message == WM_QUIT ? "WM_QUIT" : "WM_CLOSE",
         g_replay.frame);
    SetMode(kReplayOff);
    Unlock();
    if (record != nullptr) *record = live;
    return true;
  }
  return false;
}

BOOL ReplayPeek(MSG* record, HWND window, UINT first, UINT last, UINT remove) {
  if (DrainLiveQueue(record)) return 1;
  if (ReplayValue("PeekMessageA", 0) == 0) {
    if (ReplayMode() != kReplayReplay) return LivePeekMessage(record, window, first, last, remove);
    InjectActivations();
    EndFrame();
    return 0;
  }
  uint8_t packed[kRecordedMessageSize] = {};
  ReplayBytes("MSG", packed, sizeof packed);
  if (ReplayMode() != kReplayReplay) return LivePeekMessage(record, window, first, last, remove);
  MSG message{};
  if (!UnpackMessage(&message, packed)) {
    Lock();
    Fatal("MSG: recorded window token %08lx is neither 0 (no window) nor 1 (the game window)", GetWord(packed));
    Unlock();
    return LivePeekMessage(record, window, first, last, remove);
  }
  if (message.message == kPrivateActivateApp) message.message = WM_ACTIVATEAPP;
  if (record != nullptr) *record = message;
  return 1;
}

}  // namespace

uint32_t timeGetTime() {
  ResolveReal();
  if (!ReplayActive()) return g_realTimeGetTime();
  return ReplayValue("timeGetTime", Recording() ? g_realTimeGetTime() : 0);
}

uint32_t GetTickCount() {
  ResolveReal();
  if (!ReplayActive()) return g_realGetTickCount();
  return ReplayValue("GetTickCount", Recording() ? g_realGetTickCount() : 0);
}

uint64_t RuntimeReadTimestampCounter() {
  if (!ReplayActive()) return OsReadTimeStampCounter();
  uint64_t live = Recording() ? OsReadTimeStampCounter() : 0;
  uint32_t low = ReplayValue("tsc.lo", static_cast<uint32_t>(live));
  uint32_t high = ReplayValue("tsc.hi", static_cast<uint32_t>(live >> 32));
  return static_cast<uint64_t>(high) << 32 | low;
}

uint32_t GetAsyncKeyState(uint32_t key) {
  if (!ReplayActive()) return WindowGetAsyncKeyState(key) & 0xffff;
  return ReplayValue("GetAsyncKeyState", Recording() ? WindowGetAsyncKeyState(key) & 0xffff : 0);
}

int GetKeyboardState(uint8_t* keys) {
  if (!ReplayActive()) return WindowGetKeyboardState(keys);
  int result = Recording() ? WindowGetKeyboardState(keys) : 0;
  result = static_cast<int>(ReplayValue("GetKeyboardState", static_cast<uint32_t>(result)));
  ReplayBytes("GetKeyboardState", keys, 256);
  return result;
}

BOOL PeekMessageA(MSG* record, HWND window, UINT first, UINT last, UINT remove) {
  if (!ReplayActive()) return LivePeekMessage(record, window, first, last, remove);
  HookWindowProc();
  if (Recording()) return RecordPeek(record, window, first, last, remove);
  return ReplayPeek(record, window, first, last, remove);
}

uint32_t RecordedWindowToken(HWND window) {
  if (window == nullptr) return 0;
  if (window == MainWindow()) return 1;
  return static_cast<uint32_t>(reinterpret_cast<uintptr_t>(window));
}

void PackMessage(uint8_t* packed, const WindowMessage& message) {
  PutWord(packed, RecordedWindowToken(message.window));
  PutWord(packed + 4, message.message);
  PutWord(packed + 8, message.wParam);
  PutWord(packed + 12, message.lParam);
  PutWord(packed + 16, message.time);
  PutWord(packed + 20, static_cast<uint32_t>(message.x));
  PutWord(packed + 24, static_cast<uint32_t>(message.y));
}

// Any other token would become a handle that dispatch hands to the window
// procedure: only 0 and 1 stand for a window of this run.
int UnpackMessage(WindowMessage* message, const uint8_t* packed) {
  uint32_t token = GetWord(packed);
  if (token > 1) return 0;
  message->window = token == 1 ? MainWindow() : nullptr;
  message->message = GetWord(packed + 4);
  message->wParam = GetWord(packed + 8);
  message->lParam = GetWord(packed + 12);
  message->time = GetWord(packed + 16);
  message->x = static_cast<int32_t>(GetWord(packed + 20));
  message->y = static_cast<int32_t>(GetWord(packed + 24));
  return 1;
}

void RecordedHooksReset() {
  g_gameWindowProc = nullptr;
  g_hookedWindow = nullptr;
}

void SetRecordedFrameBoundaryHook(void (*hook)()) { __atomic_store_n(&g_frameBoundaryHook, hook, __ATOMIC_RELEASE); }
