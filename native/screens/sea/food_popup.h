// The sailing screen's food popup: a fleet and the player trade one or
// three tons of food at twice the food price a ton, whoever asked.
#pragma once

#include "gfx/ui_root_types.h"
#include "runtime/records.h"

// The handler of g_foodPopupRoot: activation (0x400000) writes the offer,
// control 2 accepts it, control 3 declines it. The flagship's panelPartner
// is the other fleet's leader; the flagship flying "Accept Truce" means the
// fleet asked and the player sells.
void HandleOriginalSailingFoodPopup(OriginalControlEvent* event);

// The price of the tons at twice the price a ton, cut to whole pesos.
int32_t OriginalFoodOfferPrice(float pricePerTon, float tons);
// Takes the tons from the ships of the fleet in fleet order, each giving
// what it holds up to the tons still owed.
void TakeOriginalFleetFood(OriginalShip* leader, float tons);
