#include "shell/window_procedure.h"

#include "gfx/image_vars.h"
#include "gfx/presentation_flags.h"
#include "gfx/text_edit.h"
#include "platform/message_queue.h"
#include "platform/sdl_window.h"
#include "shell/game_assets.h"
#include "shell/software_cursor.h"

LRESULT OriginalWindowProcedure004e9930(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  // Keys go to the edited text or the open roots, then to the shortcuts.
  if (message == WM_KEYDOWN) {
    HandleOriginalControlKey(static_cast<uint32_t>(wParam), static_cast<uint32_t>(lParam));
    return 0;
  }
  if (message != WM_CLOSE && message != WM_DESTROY) return DefWindowProcA(window, message, wParam, lParam);
  if ((__atomic_load_n(&g_presentationFlags, __ATOMIC_ACQUIRE) & kPresentationQuitting) == 0) {
    SelectOriginalCursor(kCursorBusy);
    __atomic_or_fetch(&g_presentationFlags, kPresentationQuitting, __ATOMIC_ACQ_REL);
    ReleaseOriginalGameAssets();
    PostQuitMessage(0);
  }
  return 0;
}
