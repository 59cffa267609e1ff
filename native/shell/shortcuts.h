// The game's keyboard shortcuts: keys no text edit and no open root took,
// the held-key bits they keep, and the pause box.
#pragma once

#include <cstdint>

#include "gfx/ui_root_types.h"

// Bits of g_heldShortcutKeys (0x40 is not used).
constexpr uint32_t kHeldShift = 0x01;
constexpr uint32_t kHeldCtrl = 0x02;
constexpr uint32_t kHeldLeft = 0x04;
constexpr uint32_t kHeldRight = 0x08;
constexpr uint32_t kHeldUp = 0x10;
constexpr uint32_t kHeldDown = 0x20;
constexpr uint32_t kHeldTab = 0x80;

// Keys outside 9..123 are ignored. Returns 1 when the key was in range.
int HandleOriginalGameShortcut(uint32_t virtualKey);
// Clears the key's held bit (Tab, Shift, Ctrl and the arrows).
void ReleaseOriginalGameShortcut(uint32_t virtualKey);
// 1 when index is among the 12 landing group kinds of the battle.
int HasOriginalShortcutByte(uint32_t index);
// Shows "Game Paused" in the middle of the display, then suspends the
// palette and movie worker once the adviser movie, governor movie and
// surface locks have been taken in that order (and left), so it never
// stops holding one.
void ShowOriginalPausedRootAndSuspendMovieWorker();
// Ends the pause: destroys the box and resumes the worker.
void HideOriginalPausedRootAndResumeMovieWorker();

// The game's actions the shortcuts reach in rooms above the shell,
// registered by the wiring: the log book's panels, the start-up menu's
// main panel, the sailing view's leaving confirmation, the battle's events,
// unit cycling and ship orders. An unregistered action does nothing.
struct GameShortcutServices {
  void (*openLogBookPanel)(int32_t index, int32_t argument);
  void (*showMainMenuPanel)(OriginalUiRoot* panel);
  void (*openLeavingConfirmation)(int32_t destination, int32_t message, int32_t flag);
  void (*battleScreenEvent)(OriginalControlEvent* event);
  void (*cycleBattleUnits)(uint32_t groupKind);
  void (*stepSelectedShipReputation)(int up);
  void (*stepFleetReputation)(int up);
  void (*fireSelectedShips)(uint32_t mode);
  void (*fireBroadside)();
};
void SetGameShortcutServices(const GameShortcutServices& services);
