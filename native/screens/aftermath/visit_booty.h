// The visit's booty tab (window "Booty", g_visitBootyRoot): the surrender
// and what the town battle put on the dock and who was lost in it.
#pragma once

#include <cstdint>

#include "gfx/ui_root_types.h"

constexpr uint32_t kTownActionReportBytes = 4096;

void HandleOriginalVisitBooty(OriginalControlEvent* event);
// Rebuilds g_townActionReportText from the dock's record (goods of at
// least a ton, arms, gunpowder) and the battle's losses.
void FormatOriginalVictoryBootyText();
