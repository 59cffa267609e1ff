#include "platform/message_box.h"

#include <SDL.h>

#include <cstdio>

#include "platform/sdl_pump.h"
#include "platform/window.h"
#include "platform/window_state.h"
#include "runtime/log.h"

namespace {

MessageBoxShow g_messageBoxShow = SDL_ShowMessageBox;

}  // namespace

int MessageBoxA(HWND, const char* text, const char* caption, UINT type) {
  bool retryCancel = (type & 0xF) == MB_RETRYCANCEL;
  UINT icon = type & 0xF0;
  SDL_MessageBoxData box{};
  box.flags = icon == MB_ICONWARNING ? SDL_MESSAGEBOX_WARNING
              : icon == MB_ICONERROR ? SDL_MESSAGEBOX_ERROR
                                     : SDL_MESSAGEBOX_INFORMATION;
  box.window = WindowSdlWindow();
  box.title = caption != nullptr ? caption : "Saltmarrow";
  box.message = text != nullptr ? text : "";
  SDL_MessageBoxButtonData retryButtons[] = {
      {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, IDRETRY, "Retry"},
      {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, IDCANCEL, "Cancel"},
  };
  SDL_MessageBoxButtonData okButton[] = {
      {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT | SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, IDOK, "OK"},
  };
  box.buttons = retryCancel ? retryButtons : okButton;
  box.numbuttons = retryCancel ? 2 : 1;
  int hadInput = __atomic_load_n(&g_focused, __ATOMIC_ACQUIRE);
  int chosen = 0;
  int shown = g_messageBoxShow(&box, &chosen) == 0 && chosen > 0;
  if (hadInput) WindowReclaimInput();
  if (shown) return chosen;
  int fallback = retryCancel ? IDCANCEL : IDOK;
  ReferenceLog("window: SDL_ShowMessageBox failed (%s); answering %s", SDL_GetError(),
               retryCancel ? "IDCANCEL" : "IDOK");
  // Without a display the player still learns what happened.
  fprintf(stderr, "%s: %s\n", box.title, box.message);
  return fallback;
}

void MessageBoxSetShowForTest(MessageBoxShow show) { g_messageBoxShow = show != nullptr ? show : SDL_ShowMessageBox; }
