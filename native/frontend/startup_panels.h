// The start-up menu's load game, options, hall of fame and credits panels.
#pragma once

#include "gfx/ui_root_types.h"
#include "runtime/records.h"

// Activation lists the seven slots (a slot without a description cannot be
// chosen); a pressed slot name selects it and enables "Load" (99), which
// fades to black and restores the slot's file; "Main Menu" (100) leads back.
void HandleStartupLoadGameEvent(OriginalControlEvent* event);
// Frame lock, music and the volumes change as their controls are used; the
// detail and both speeds are taken from their sliders when "Main Menu" (99)
// leads back, which also writes the options file.
void HandleStartupOptionsEvent(OriginalControlEvent* event);
// Activation enters the career just ended and lists the ten rows; "OK" (99)
// writes the file and leads to the credits panel.
void HandleStartupHallOfFameEvent(OriginalControlEvent* event);
// Shows the credits text; "OK" (99) leads back to the main menu.
void HandleStartupCreditsEvent(OriginalControlEvent* event);

// The title and the headings (name, career, flagship, fame, infamy, end)
// at the seven ids given, and row r of the ten at 10 (r + 1) + 0 to 5:
// name, career, flagship, fame, infamy and the end label of codes 28 to 31
// (empty for any other code).
constexpr uint32_t kHallOfFameHeadingCount = 7;
void ShowOriginalHallOfFameRows(OriginalUiRoot* root, const HallOfFameRow* rows, const int32_t* headingIds);
