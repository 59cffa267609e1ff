// What the food and escort popups share: the message buffer and its
// bounded appends, the payment walk over a fleet, and the closing that
// lowers both signals.
#pragma once

#include <cstddef>
#include <cstdint>

#include "gfx/ui_root_types.h"
#include "runtime/records.h"

// The buffer filled with byte 1 (its zero byte ends the text) and bound to
// control 1 of the popup as its text buffer.
void ClearOriginalPopupText(OriginalUiRoot* popup);
// Starts the message at the buffer's start; a number appended as "%d"
// (the appends are the information popup's, bounded by the buffer).
void StartOriginalPopupText(const char* text);
void AppendOriginalPopupNumber(int32_t value);

// Takes up to amount pesos from the ships of the fleet in fleet order, one
// peso at a time while a ship has gold; what it cannot pay stays unpaid.
// The pesos paid.
int32_t PayOriginalFleetGold(OriginalShip* flagship, int32_t amount);
// The sum of shipGold over the fleet (32-bit, wrapping).
uint32_t SumOriginalFleetGold(OriginalShip* flagship);

// Closes the popup and ends the exchange: the partner's answered bit and
// both signals down, the partner link cleared, sailing restarted when
// asked, the flagship held when asked, the signal buttons released.
void CloseOriginalOfferPopup(OriginalUiRoot* popup, bool restartSailing, bool holdFlagship);
