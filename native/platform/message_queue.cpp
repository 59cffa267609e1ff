#include "platform/message_queue.h"

#include <SDL.h>

#include <cstdlib>
#include <cstring>

#include "os/process_info.h"
#include "platform/platform_core.h"
#include "platform/sdl_pump.h"
#include "platform/window_state.h"

namespace {

WindowMessage g_queue[kQueueSlots];
uint8_t g_queueState[kQueueSlots][256];
int32_t g_queueHead;
int32_t g_queueCount;
uint8_t g_queueFullLogged;
uint8_t g_quitPosted;
uint32_t g_quitCode;
uint32_t g_exitStartTick;
uint8_t g_exitStarted;
uint8_t g_exitFired;

int Slot(int index) { return (g_queueHead + index) % kQueueSlots; }

bool Matches(const WindowMessage& m, HWND filter, UINT first, UINT last) {
  if (filter != nullptr && filter != m.window) return false;
  return (first == 0 && last == 0) || (first <= m.message && m.message <= last);
}

// Closes the gap at index by moving every later message and snapshot back.
void RemoveAt(int index) {
  if (index == 0) {
    g_queueHead = Slot(1);
  } else {
    for (int i = index; i + 1 < g_queueCount; ++i) {
      g_queue[Slot(i)] = g_queue[Slot(i + 1)];
      memcpy(g_queueState[Slot(i)], g_queueState[Slot(i + 1)], 256);
    }
  }
  --g_queueCount;
}

// The operating system's tick count, never a recorded one.
uint32_t OsTickCount() { return static_cast<uint32_t>(SDL_GetTicks64()); }

void RunExitTimer() {
  if (g_exitAfterMs == 0 || g_exitFired || !WindowExists()) return;
  uint32_t now = OsTickCount();
  if (!g_exitStarted) {
    g_exitStarted = 1;
    g_exitStartTick = now;
  }
  if (now - g_exitStartTick < g_exitAfterMs) return;
  g_exitFired = 1;
  PlatformLog("window: SALTMARROW_EXIT_AFTER_MS=%lu elapsed; posting WM_CLOSE", g_exitAfterMs);
  Push(WindowToken(), WM_CLOSE, 0, 0);
}

bool DeliverQuit(WindowMessage* record, UINT first, UINT last, UINT remove) {
  if (!g_quitPosted) return false;
  if (!((first == 0 && last == 0) || (first <= WM_QUIT && WM_QUIT <= last))) return false;
  memset(record, 0, sizeof *record);
  record->message = WM_QUIT;
  record->wParam = g_quitCode;
  record->time = SDL_GetTicks();
  if (remove) g_quitPosted = 0;
  return true;
}

}  // namespace

int Push(HWND window, uint32_t message, uint32_t wParam, uint32_t lParam) {
  std::unique_lock<std::recursive_mutex> guard(WindowLock());
  if (g_queueCount == kQueueSlots) {
    bool first = g_queueFullLogged == 0;
    g_queueFullLogged = 1;
    guard.unlock();
    if (first) PlatformLog("window: message queue full (%d); the post is refused, as Win32 does", kQueueSlots);
    return 0;
  }
  int slot = Slot(g_queueCount);
  g_queue[slot] = WindowMessage{window, message, wParam, lParam, SDL_GetTicks(), g_mouseX, g_mouseY};
  WindowSnapshotKeys(g_queueState[slot]);
  ++g_queueCount;
  return 1;
}

BOOL WindowPeekMessage(WindowMessage* record, HWND filter, UINT first, UINT last, UINT remove) {
  RunExitTimer();
  if (WindowExists() && WindowOnWindowThread()) PumpSdl();
  if (record == nullptr) return 0;
  std::lock_guard<std::recursive_mutex> guard(WindowLock());
  for (int i = 0; i < g_queueCount; ++i) {
    const WindowMessage& m = g_queue[Slot(i)];
    if (!Matches(m, filter, first, last)) continue;
    *record = m;
    if (remove) {
      memcpy(g_latchedState, g_queueState[Slot(i)], 256);
      g_latchedValid = 1;
      RemoveAt(i);
    }
    return 1;
  }
  return DeliverQuit(record, first, last, remove) ? 1 : 0;
}

void PostQuitMessage(int code) {
  std::lock_guard<std::recursive_mutex> guard(WindowLock());
  g_quitCode = static_cast<uint32_t>(code);
  g_quitPosted = 1;
}

int WindowQueueCount() {
  std::lock_guard<std::recursive_mutex> guard(WindowLock());
  return g_queueCount;
}

void WindowQueueRemoveInput() {
  std::lock_guard<std::recursive_mutex> guard(WindowLock());
  for (int i = 0; i < g_queueCount;) {
    uint32_t message = g_queue[Slot(i)].message;
    bool input = (message >= WM_KEYFIRST && message <= WM_KEYLAST) ||
                 (message >= WM_MOUSEFIRST && message <= WM_MOUSELAST);
    if (input)
      RemoveAt(i);
    else
      ++i;
  }
}

void WindowReadExitAfter() {
  char value[32];
  DWORD length = GetEnvironmentVariableA("SALTMARROW_EXIT_AFTER_MS", value, sizeof value);
  if (length == 0 || length >= sizeof value) return;
  g_exitAfterMs = static_cast<uint32_t>(strtoul(value, nullptr, 10));
  PlatformLog("window: SALTMARROW_EXIT_AFTER_MS=%lu; WM_CLOSE will be posted once", g_exitAfterMs);
}

void WindowQueueReset() {
  std::lock_guard<std::recursive_mutex> guard(WindowLock());
  g_queueHead = 0;
  g_queueCount = 0;
  g_queueFullLogged = 0;
  g_quitPosted = 0;
  g_quitCode = 0;
  g_exitAfterMs = 0;
  g_exitStarted = 0;
  g_exitFired = 0;
  g_latchedValid = 0;
}
