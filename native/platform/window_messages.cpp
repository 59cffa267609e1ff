#include "platform/window_messages.h"

#include "platform/message_queue.h"
#include "platform/window.h"
#include "platform/window_state.h"

// Characters come from the pump's own WM_CHAR messages, so nothing is posted.
BOOL TranslateMessage(const MSG* record) {
  return record != nullptr && (record->message == WM_KEYDOWN || record->message == WM_KEYUP) ? 1 : 0;
}

LRESULT DispatchMessageA(const MSG* record) {
  WNDPROC procedure = WindowGetWindowProc();
  if (record == nullptr || procedure == nullptr || record->window == nullptr) return 0;
  return procedure(record->window, record->message, record->wParam, static_cast<int32_t>(record->lParam));
}

BOOL PostMessageA(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  return Push(window != nullptr ? window : WindowToken(), message, static_cast<uint32_t>(wParam),
              static_cast<uint32_t>(lParam));
}

int WindowPostMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  return PostMessageA(window, message, wParam, lParam) != 0 ? 1 : 0;
}

LRESULT SendMessageA(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  WNDPROC procedure = WindowGetWindowProc();
  if (window == nullptr || procedure == nullptr) return 0;
  return procedure(window, message, wParam, lParam);
}

HWND FindWindowA(LPCSTR, LPCSTR) { return nullptr; }

BOOL SetWindowPos(HWND, HWND, int, int, int, int, UINT) { return 1; }

HWND SetFocus(HWND) { return WindowHandle(); }

// A 32-bit procedure value is widened with its sign, as the game stored it.
LONG SetWindowLongA(HWND, int index, LONG value) {
  if (index != GWL_WNDPROC) return 0;
  WNDPROC previous = WindowGetWindowProc();
  if (value != 0)
    WindowSetWindowProc(reinterpret_cast<WNDPROC>(static_cast<intptr_t>(value)));
  return static_cast<LONG>(reinterpret_cast<intptr_t>(previous));
}

BOOL ValidateRect(HWND, const RECT*) { return 1; }

// No system sound here: the beeps are only counted, for the tests.
namespace {
uint32_t beeps = 0;
}  // namespace
BOOL MessageBeep(UINT) {
  ++beeps;
  return 1;
}
uint32_t WindowBeepCount() { return beeps; }
