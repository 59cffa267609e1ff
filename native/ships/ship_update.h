// The ship's per-step update: the nearby scan, its actions, the distance
// rating against the flagship and the view switches a fleet leader makes
// on the map and in the sailing view; the battle view hands over to the
// battle frame.
#pragma once

#include <cstdint>

#include "runtime/records.h"

// Entity flags of the distance rating and of the map's every-step run.
constexpr uint32_t kShipFullRate = 0x2000000;
constexpr uint32_t kShipRunNextStep = 0x4000000;
constexpr uint32_t kShipDormant = 0x40000000;

// Fixed ranges of the update.
constexpr uint32_t kShipNearbyScanRadius = 2621440;
constexpr uint32_t kShipMapEncounterRange = 983040;
constexpr uint32_t kShipEngageRange = 20480;
constexpr int32_t kShipSectorRange = 81920;
// The sailing view's border band.
constexpr int32_t kSailingEdgeLow = 1392640;
constexpr int32_t kSailingEdgeEastX = 244367360;
constexpr int32_t kSailingEdgeSouthY = 162447360;

// The update callback of every ship: false when its actions released it.
int UpdateOriginalShipVisualState(OriginalEntity* ship);
// One step of the rating from playerDistance: dormant, ordinary and full
// rate change by at most one step a call; a ship at a threshold keeps it.
void UpdateOriginalShipDistanceFlags(OriginalShip* ship);
// The rating from scratch; a dormant ship loses its orders below the base
// order depth.
void UpdateOriginalEntityActionCountFlags(OriginalShip* ship);


// The state branches of the update (ship_update_map.cpp,
// ship_update_sailing.cpp).
void UpdateOriginalShipOnMap(OriginalShip* ship);
void UpdateOriginalShipInSailingView(OriginalShip* ship);
// The flagship's current order when it attacks the ship (kind 17).
bool OriginalFlagshipAttacks(OriginalShip* flagship, const OriginalShip* ship);
