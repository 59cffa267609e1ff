// What fleets leave behind and how they keep together: the world-node
// markers of the places where ships met the player's fleet, the flagship's
// track points, and the sail matching that holds a fleet to its slowest
// ship.
#pragma once

#include <cstdint>

#include "runtime/records.h"
#include "ships/encounter_approach.h"  // the track points

constexpr uint32_t kNodeMarkerRange = 327680;
constexpr uint8_t kNodeMarkerDays = 80;
constexpr uint32_t kTrackPointSpacing = 327680;

// Leaves a class-11 marker at the world node nearest each nearby ship that
// met the player's fleet and has none yet; the number of nearby ships.
uint32_t CreateOriginalNearbyShipNodeMarkers(OriginalShip* ship);
// Every ship of the fleet gets the sail override that holds it to the pace
// of the slowest.
void RecalculateOriginalFleetVisualCoefficients(OriginalShip* ship);
