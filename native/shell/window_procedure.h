// The game's window procedure: quitting once, keeping the focus, no
// painting of its own, the switch between active and inactive, and the
// keys passed on to the toolkit and the game's shortcuts.
#pragma once

#include "platform/user_types.h"

constexpr LONG kWindowStyleActive = static_cast<LONG>(0x90000000u);    // popup, visible
constexpr LONG kWindowStyleInactive = static_cast<LONG>(0x90080000u);  // and the system menu

LRESULT OriginalWindowProcedure004e9930(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
