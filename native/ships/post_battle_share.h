// A post-battle record shared out over a fleet.
#pragma once

#include <cstdint>

#include "runtime/records.h"
#include "world/post_battle_record.h"

// Shares the record out over the given ship's fleet, category by category.
void OriginalFunction00421fd0(OriginalPostBattleRecord* record, OriginalShip* ship, uint32_t categories,
                              uint32_t highCategories);
// Puts one of the record's rowing boats on the ship: 1, or -1 when there is
// none or no room.
int32_t CaptureOriginalShipIntoFleetRecord(OriginalPostBattleRecord* record, OriginalShip* ship);
