#include "platform/window_input.h"

#include <cstring>

#include "platform/window_state.h"

uint32_t WindowGetAsyncKeyState(uint32_t key) {
  if (key > 255) return 0;
  uint32_t answer = g_keyDown[key] ? 0x8000 : 0;
  if (__atomic_exchange_n(&g_keyLatch[key], 0, __ATOMIC_SEQ_CST) != 0) answer |= 0x0001;
  return answer;
}

int WindowGetKeyboardState(uint8_t* buffer) {
  if (buffer == nullptr) return 0;
  std::lock_guard<std::recursive_mutex> guard(WindowLock());
  if (g_latchedValid)
    memcpy(buffer, g_latchedState, 256);
  else
    WindowSnapshotKeys(buffer);
  return 1;
}

void WindowMouseDelta(int32_t* dx, int32_t* dy, uint8_t* buttons) {
  int32_t outX = 0;
  int32_t outY = 0;
  uint8_t outButtons[4] = {0, 0, 0, 0};
  if (WindowExists()) {
    __atomic_store_n(&g_wantRelative, 1, __ATOMIC_RELAXED);
    std::lock_guard<std::recursive_mutex> guard(WindowLock());
    MouseSamples& m = g_mouseSamples;
    if (g_focused && m.count > 0) {
      const MouseSample& s = m.ring[m.readIndex];
      outX = s.dx;
      outY = s.dy;
      memcpy(outButtons, s.buttons, 4);
      m.readIndex = (m.readIndex + 1) % kMouseSampleCount;
      --m.count;
    } else if (g_focused) {
      outX = m.accumulatedDx;
      outY = m.accumulatedDy;
      memcpy(outButtons, m.buttons, 4);
      m.accumulatedDx = m.accumulatedDy = 0;
    }
  }
  if (dx != nullptr) *dx = outX;
  if (dy != nullptr) *dy = outY;
  if (buttons != nullptr) memcpy(buttons, outButtons, 4);
}
