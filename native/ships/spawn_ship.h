// Ready-made ships put into the world for other subsystems: a ship arriving
// at a town with its crew, guns and officers; a fleet's departure orders;
// and crew losses spread over the player's fleet.
#pragma once

#include <cstdint>

#include "runtime/records.h"

// The arriving ship for the town at its world point, or null.
OriginalShip* AssembleOriginalArrivingTownShip(uint32_t town);
// Every ship of the fleet gets the stop order and, unless keep, the hold
// order that takes over when it completes.
void ScheduleOriginalFleetDepartureActions(OriginalShip* ship, int keep);
// Takes amount people of the category (0 marines, 1 sailors, 2 gunners)
// from the player's fleet, one per ship per pass.
void ConsumeOriginalFleetRecruitSupplies(uint32_t amount, uint32_t category);
