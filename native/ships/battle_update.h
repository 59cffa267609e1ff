// The battle frame of every ship (clocks, edge stop, distance and wind, the
// fire step, target table, reloads, sinking countdown, encounter driver),
// and the two fleet-wide operations the orders call: the world-node markers
// where ships met the player and the sail matching of a fleet.
#pragma once

#include <cstdint>

#include "runtime/records.h"

// The open battle area; the player's ships stop at its lines.
constexpr int32_t kBattleEdgeWest = 9536;
constexpr int32_t kBattleEdgeEast = 245750464;
constexpr int32_t kBattleEdgeNorth = 18368;
constexpr int32_t kBattleEdgeSouth = 163821632;
constexpr int32_t kStallSoundEntry = 42;

// One battle frame of the ship, by its distance rate.
void UpdateOriginalBattleShipVisualState(OriginalShip* ship);
// Leaves a class-11 marker at the world node nearest each nearby ship that
// met the player's fleet and has none yet; the number of nearby ships.
uint32_t CreateOriginalNearbyShipNodeMarkers(OriginalShip* ship);
// Every ship of the fleet gets the sail override that holds it to the pace
// of the slowest.
void RecalculateOriginalFleetVisualCoefficients(OriginalShip* ship);
