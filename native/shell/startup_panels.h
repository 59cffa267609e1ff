// The start-up menu's load game, options, hall of fame and credits panels,
// and the hall of fame's file and scoring the menu's initializer runs. So
// far the panels answer only their leave buttons, and with no career to
// score the file is not read and nothing is scored.
#pragma once

#include "gfx/ui_root_types.h"

// "Main Menu" (100) leads back to the main menu.
void HandleStartupLoadGameEvent(OriginalControlEvent* event);
// "Main Menu" (99) leads back to the main menu.
void HandleStartupOptionsEvent(OriginalControlEvent* event);
// "OK" (99) leads to the credits panel.
void HandleStartupHallOfFameEvent(OriginalControlEvent* event);
// "OK" (99) leads back to the main menu.
void HandleStartupCreditsEvent(OriginalControlEvent* event);

// Leaves the rows as they are: no row exists before a career has ended.
void ReadOriginalHallOfFame();
// Scores the career that has just ended; none has yet.
void ScoreOriginalCareerEnd();
