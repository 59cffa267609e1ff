// The game's keyboard shortcuts: keys no text edit and no open root took,
// the held-key bits they keep, and the pause box.
#pragma once

#include <cstdint>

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
// Shows "Game Paused" at the top left, then suspends the palette and movie
// worker once the adviser movie, governor movie and surface locks have
// been taken in that order (and left), so it never stops holding one.
void ShowOriginalPausedRootAndSuspendMovieWorker();
// Ends the pause: destroys the box and resumes the worker.
void HideOriginalPausedRootAndResumeMovieWorker();

// The ship orders of the table. Up and Down step the selected ship's
// second reputation byte in battle; PgUp and PgDn step the fleet's (and
// PgUp sets sail first in the sailing view) or the selection's in battle.
void StepSelectedShipReputation(int up);
void StepFleetReputation(int up);
// A, Q and Z in battle: the selected ship, else the player's selected entities.
void FireSelectedShips(uint32_t mode);
// Enter and Space in battle: a broadside, then a shot at the nearest
// building in each of two sectors.
void FireOriginalBroadside();
// A building target in the sector, or null.
struct OriginalBuilding;
struct OriginalShip;
OriginalBuilding* FindOriginalBroadsideTarget(const OriginalShip* shooter, uint8_t sectorHeading);
