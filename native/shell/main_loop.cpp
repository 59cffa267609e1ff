#include "shell/main_loop.h"

#include "platform/message_queue.h"
#include "platform/sdl_window.h"
#include "platform/window.h"
#include "platform/window_messages.h"

namespace {

constexpr uint32_t kFrameMs = 16;

// Until the game's own window procedure is in place: closing the window
// destroys it, and its destruction ends the loop with 0.
LRESULT ShellWindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_DESTROY) {
    PostQuitMessage(0);
    return 0;
  }
  return DefWindowProcA(window, message, wParam, lParam);
}

}  // namespace

int RunGameMainLoop(HINSTANCE instance, HINSTANCE, LPSTR, int) {
  WNDCLASSA windowClass{};
  windowClass.lpfnWndProc = ShellWindowProcedure;
  windowClass.hInstance = instance;
  windowClass.lpszClassName = "Saltmarrow";
  RegisterClassA(&windowClass);
  HWND window = CreateWindowExA(0, "Saltmarrow", "Saltmarrow", 0, 0, 0, 800, 600, nullptr, nullptr, instance,
                                nullptr);
  // Without a window the game cannot start: it ends at once with 0, as a
  // game that failed to start does.
  if (window == nullptr) return 0;
  MSG message;
  for (;;) {
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
      if (message.message == WM_QUIT) return static_cast<int>(message.wParam);
      TranslateMessage(&message);
      DispatchMessageA(&message);
    }
    WindowPacedSleep(kFrameMs);
  }
}

void NoOpCallback(void*) {}

void FillOriginalPaletteRange(uint32_t* entries, int first, int last, uint32_t value) {
  for (int i = first; i <= last; ++i) entries[i] = value;
}
