#include "platform/cursor.h"

#include "platform/window.h"
#include "platform/window_state.h"

namespace {
int32_t g_cursorCount;
HCURSOR g_cursorHandle;
}  // namespace

int ShowCursor(BOOL show) {
  g_cursorCount += show ? 1 : -1;
  WindowShowCursor(g_cursorCount >= 0);
  return g_cursorCount;
}

// Only the handle is kept: the game draws its own pointer.
HCURSOR SetCursor(HCURSOR cursor) {
  HCURSOR previous = g_cursorHandle;
  g_cursorHandle = cursor;
  return previous;
}

HCURSOR LoadCursorA(HINSTANCE instance, LPCSTR name) {
  if (instance == nullptr && reinterpret_cast<uintptr_t>(name) == IDC_ARROW)
    return reinterpret_cast<HCURSOR>(IDC_ARROW);
  return nullptr;
}

BOOL SetCursorPos(int x, int y) {
  std::lock_guard<std::recursive_mutex> guard(WindowLock());
  g_mouseX = x;
  g_mouseY = y;
  return 1;
}

BOOL GetClipCursor(RECT* rectangle) {
  if (rectangle == nullptr) return 0;
  *rectangle = RECT{0, 0, 800, 600};
  return 1;
}

BOOL ReleaseCapture() { return 1; }

HICON LoadIconA(HINSTANCE, LPCSTR) { return nullptr; }

// A token, not a GDI object.
HGDIOBJ GetStockObject(int index) { return reinterpret_cast<HGDIOBJ>(static_cast<intptr_t>(index) + 0x8000); }
