// What the governor is offered before the answer is rolled: pesos (the
// bribe), a ship of the fleet, a share of the booty, goods or cannons; the
// quality of each offer and how it is taken from the dock and the fleet.
#pragma once

#include <cstdint>

#include "gfx/ui_root_types.h"

constexpr uint32_t kBribeTiers = 8;
constexpr uint32_t kShipOfferTypes = 7;
constexpr uint32_t kShareOfferRows = 4;
constexpr uint32_t kCargoOfferRows = 10;
constexpr uint32_t kCargoOfferUnitsPerRow = 50;
constexpr uint32_t kGunsOfferRows = 7;
constexpr uint32_t kGunsOfferCannonsPerRow = 12;
constexpr uint32_t kShipOfferPageShips = 12;
// The ship gift's score offset.
constexpr int32_t kShipOfferScoreOffset = 3;
// The crew's share bonus by share button 1 to 3.
constexpr int32_t kShareOfferCrewBonus[kShareOfferRows] = {0, 5, 2, 1};

// Slider window controls.
constexpr int32_t kOfferMinus = 2, kOfferInFleet = 3, kOfferPlus = 4, kOfferAmount = 5, kOfferSlider = 6,
                  kOfferOk = 7, kOfferCancel = 8, kOfferFleetCaption = 9, kOfferKindCaption = 10;
// Ship window controls: the names 1 to 12 and the pages.
constexpr int32_t kShipOfferNextPage = 20, kShipOfferPreviousPage = 21;

// The bribe tier of an amount of pesos (0 to 7).
uint32_t GovernorBribeTier(uint32_t pesos);
// The quality rows of goods and cannon gifts; a gift beyond the tables
// takes their last row.
uint32_t GovernorCargoOfferRow(uint32_t units);
uint32_t GovernorGunsOfferRow(uint32_t cannons);

// Offerable amounts: the dock's plus every fleet ship's pesos; whole goods
// units of commodities 2 to 13; cannons.
uint32_t CountOriginalFleetPesos();
uint32_t CountOriginalFleetGoodsUnits();
uint32_t CountOriginalFleetCannons();
// Takes an amount from the dock first, then from the fleet's ships from the
// flagship along the ring; what could not be taken is returned.
uint32_t TakeOriginalFleetPesos(uint32_t pesos);
uint32_t TakeOriginalFleetGoodsUnits(uint32_t units);
uint32_t TakeOriginalFleetCannons(uint32_t cannons);

void HandleOriginalGovernorGunsBribe(OriginalControlEvent* event);
void HandleOriginalGovernorCargoOffer(OriginalControlEvent* event);
void HandleOriginalGovernorGunsOffer(OriginalControlEvent* event);
void HandleOriginalGovernorShipOffer(OriginalControlEvent* event);
void HandleOriginalGovernorShareOffer(OriginalControlEvent* event);
