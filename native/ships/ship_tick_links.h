// Ship services the world's daily steps call. So far first versions: the
// ship value, the visual conditions and the arriving-ship assembly come
// with the full ships.
#pragma once

#include <cstdint>

#include "runtime/records.h"

// An arriving ship fleet for the town (role 4, homed there), placed and
// sent on its way; null when none could be made.
OriginalShip* SpawnOriginalArrivingShip(uint32_t town);
// Recomputes the ship's value at 0x47c.
void RefreshOriginalShipField47c(OriginalShip* ship);
// The three masts and the six sides back to full condition.
void ResetOriginalShipMarkerVisualConditions(OriginalShip* ship);
void ResetOriginalShipSideVisualConditions(OriginalShip* ship);
