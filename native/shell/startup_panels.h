// The start-up menu's load game, options, hall of fame and credits panels.
#pragma once

#include "gfx/ui_root_types.h"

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
