#include "platform/window_state.h"

#include <cstring>

#include "os/process_info.h"

WindowRecord g_win;
uint8_t g_keyDown[256];
uint8_t g_keyLatch[256];
uint8_t g_keyToggle[256];
uint8_t g_latchedState[256];
uint8_t g_latchedValid;
MouseSamples g_mouseSamples;
int32_t g_mouseX;
int32_t g_mouseY;
int32_t g_focused;
uint8_t g_wantRelative;
int32_t g_haveRelative;
uint8_t* g_frameRgba;
uint32_t g_frameCapacity;
uint32_t g_frameWidth;
uint32_t g_frameHeight;
int32_t g_frameReady;
uint8_t* g_uploadRgba;
uint32_t g_uploadCapacity;
IndexFrame g_frameIndices;
IndexFrame g_uploadIndices;
uint32_t g_textureWidth;
uint32_t g_textureHeight;
int32_t g_transitionVisible;
int32_t g_transitionSerial;
uint64_t g_transitionShownTick;
int32_t g_transitionCursor;
uint64_t g_pumpCount;
uint64_t g_pacedPumpCount;
uint64_t g_uploadCount;
uint64_t g_lastPumpTick;
uint64_t g_maxPumpGapMs;
uint32_t g_slowPumpGapLogs;
uint64_t g_maxUploadPresentUs;
uint8_t g_pacedWaitSeen;
uint8_t g_useSdl;
uint32_t g_exitAfterMs;

std::recursive_mutex& WindowLock() {
  static std::recursive_mutex lock;
  return lock;
}

HWND WindowToken() { return reinterpret_cast<HWND>(&g_win); }

// Read by the presenter thread while the window thread may shut the window.
int WindowExists() { return __atomic_load_n(&g_win.created, __ATOMIC_ACQUIRE) != 0; }

int WindowOnWindowThread() { return GetCurrentThreadId() == g_win.windowThread; }

void WindowSnapshotKeys(uint8_t* out) {
  for (int i = 0; i < 256; ++i) out[i] = g_keyToggle[i] | g_keyDown[i];
}

void WindowAppendSample(int32_t dx, int32_t dy, const uint8_t* buttons) {
  MouseSamples& m = g_mouseSamples;
  if (m.count >= kMouseSampleCount) return;  // the pump keeps room; other paths never append
  MouseSample& sample = m.ring[(m.readIndex + m.count) % kMouseSampleCount];
  sample.dx = dx;
  sample.dy = dy;
  memcpy(sample.buttons, buttons, 4);
  ++m.count;
}

void WindowClearMouse() { memset(&g_mouseSamples, 0, sizeof g_mouseSamples); }
