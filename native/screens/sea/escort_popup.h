// The sailing screen's escort popup: a fleet asks the player to escort it
// into its destination port and pays, or the player asks the fleet and
// pays; an accepted escort makes the voyage view pending.
#pragma once

#include "gfx/ui_root_types.h"

// The fee is 50 times a number from 1 to 19.
constexpr int32_t kEscortFeeStep = 50;
constexpr int32_t kEscortFeeSteps = 19;

// The handler of g_escortPopupRoot: every event stops the world clock;
// activation (0x400000) writes the offer, control 2 accepts it, control 3
// declines it. The flagship's panelPartner is the other fleet's leader;
// the flagship flying "Accept Truce" means the fleet asked.
void HandleOriginalSailingEscortPopup(OriginalControlEvent* event);
