// First versions of the log book panels still to come (fleet, crew,
// missions, letters, ship information): their windows are built with the
// log book and open on their tabs, and their handlers change nothing yet.
#pragma once

#include "gfx/ui_root_types.h"

void HandleFleetOverlayEvent(OriginalControlEvent* event);
void HandleCrewOverlayEvent(OriginalControlEvent* event);
void HandleMissionsOverlayEvent(OriginalControlEvent* event);
void HandleLettersOverlayEvent(OriginalControlEvent* event);
void HandleShipInformationOverlayEvent(OriginalControlEvent* event);
