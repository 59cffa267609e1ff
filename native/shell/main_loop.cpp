#include "shell/main_loop.h"

#include "gfx/display_context.h"
#include "gfx/image_vars.h"
#include "gfx/render.h"
#include "platform/message_queue.h"
#include "platform/replay/recorded_hooks.h"
#include "platform/sdl_window.h"
#include "platform/view_transition.h"
#include "platform/window.h"
#include "platform/window_messages.h"

namespace {

constexpr uint32_t kFrameMs = 16;
constexpr uint32_t kIconId = 101;
constexpr DWORD kFlipWait = 0x1;

// Until the game's own window procedure is in place: closing the window
// destroys it, and its destruction ends the loop with 0.
LRESULT ShellWindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_DESTROY) {
    PostQuitMessage(0);
    return 0;
  }
  return DefWindowProcA(window, message, wParam, lParam);
}

DirectDrawContextSettings DisplaySettings(HINSTANCE instance) {
  DirectDrawContextSettings settings{};
  settings.width = 800;
  settings.height = 600;
  settings.bitsPerPixel = 8;
  settings.backBufferCount = 1;
  settings.instance = instance;
  settings.windowName = "Saltmarrow";
  settings.iconId = kIconId;
  settings.windowProcedure = ShellWindowProcedure;
  return settings;
}

// The frame bracket is closed before the messages that end the window or the loop.
bool EndsBracket(UINT message) { return message == WM_DESTROY || message == WM_CLOSE || message == WM_QUIT; }

// Pumps the queue; 1 with the exit code once WM_QUIT arrives.
int PumpMessages(int* locked, int* exitCode) {
  MSG message;
  while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
    if (EndsBracket(message.message) && *locked) {
      ViewTransitionFrameEnd(*locked);
      *locked = 0;
    }
    if (message.message == WM_QUIT) {
      *exitCode = static_cast<int>(message.wParam);
      return 1;
    }
    TranslateMessage(&message);
    DispatchMessageA(&message);
  }
  return 0;
}

void RenderOpenRoots() {
  // A lost back buffer is drawn again next frame; restoring surfaces comes with the game's assets.
  RenderAllControlRoots();
}

void Flip() {
  DirectDrawContext* context = g_uiRenderContext;
  if (context == nullptr || context->primarySurface == nullptr) return;
  EnterOriginalSurfaceLock();
  context->primarySurface->table->Flip(context->primarySurface, nullptr, kFlipWait);
  LeaveOriginalSurfaceLock();
}

}  // namespace

int RunGameMainLoop(HINSTANCE instance, HINSTANCE, LPSTR, int) {
  DirectDrawContextSettings settings = DisplaySettings(instance);
  // A game that cannot open its display ends at once, quietly, with 0.
  if (InitializeOriginalInputAndUi(&settings) != 0) return 0;
  int exitCode = 0;
  for (;;) {
    int locked = ViewTransitionFrameBegin();
    bool quit = PumpMessages(&locked, &exitCode);
    // One update step a frame until the game's views exist; the step
    // counter's bit 0x8 blinks the text caret.
    if (!quit) ++og_pack_g_currentEntityCadence;
    if (!quit) RenderOpenRoots();
    if (locked) ViewTransitionFrameEnd(locked);
    if (quit) break;
    Flip();
    WindowPacedSleep(kFrameMs);
  }
  // Stands in for the release of the game's assets at shutdown.
  ReleaseOriginalInputAndUi();
  return exitCode;
}

void NoOpCallback(void*) {}
