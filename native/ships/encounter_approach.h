// The small movement and geometry services of the encounter groups and the
// ship update: the keep-away point of a leader that does not seek a fight,
// the immediate point order, the explosion of a beaten ship beside its
// target, the heading sector test and the flagship's track points.
#pragma once

#include <cstdint>

#include "runtime/records.h"

// The keep-away point 81,920 along the course away from the target, with
// the wind and terrain corrections; far from the target and from a town
// the ship keeps its current actions.
void ScheduleOriginalShipEncounterApproach(OriginalShip* ship, OriginalShip* target);
// The ship sails to the point (a point order at its base order depth).
void ScheduleOriginalShipImmediatePoint(OriginalShip* ship, int32_t x, int32_t y);
// On the ship's 128-step cadence: the chances that a damaged or
// outnumbered ship blows itself up beside its target and leaves its group.
void UpdateOriginalShipEncounterImpacts(OriginalShip* ship, OriginalShip* target);
// The exact distance to the point when it lies nearer than range and in
// the sector of width sectorWidth starting at sectorHeading seen from (x, y);
// else 2,147,483,647. The point's heading goes to outHeading when given.
uint32_t QueryOriginalPointInHeadingSector(int32_t x, int32_t y, int32_t range, uint8_t sectorHeading,
                                           uint32_t sectorWidth, int32_t pointX, int32_t pointY,
                                           uint8_t* outHeading = nullptr);
// A new track point at the flagship when the newest lies farther than
// 327,680 or there is none.
void SpawnOriginalClass13NearPrimaryShip();
