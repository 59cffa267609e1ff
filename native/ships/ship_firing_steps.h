// The steps of a firing call the firing files share: the working record of
// a side group's firing point, the aim, the target tests and the group's
// shot.
#pragma once

#include <cstdint>

#include "runtime/records.h"

struct AnimationBundle;

// A side group's firing point for one call; group null takes no part.
struct BroadsideFiringPoint {
  int32_t x, y, height;
  OriginalShipSideGroup* group;
  uint32_t manned;
  uint8_t low, high;
};

// What a call fires with: its flags, its aim point and the crews' damage
// factors; result becomes true with the first shot.
struct FiringCall {
  OriginalShip* ship;
  OriginalShip* target;  // the named target or null
  uint32_t flags;
  bool aimed;  // an aim point exists
  int32_t aimX, aimY;
  uint32_t cannonFactor, musketFactor;
  bool result;
};

constexpr uint32_t kNoDistance = 2147483647u;

// The firing points of the six groups (all zero first).
void BuildOriginalBroadsidePoints(const OriginalShip* ship, BroadsideFiringPoint points[6]);
// The distance from (x, y) to the point when it lies in the arc from low,
// width wide, and nearer than range; kNoDistance otherwise. The bearing
// goes to *bearing.
uint32_t OriginalArcDistance(int32_t x, int32_t y, uint8_t low, uint8_t width, uint32_t range, int32_t px,
                             int32_t py, uint8_t* bearing);
// Whether the ship's target table names the candidate on the bearing from
// the ship.
bool OriginalTargetTableNames(const OriginalShip* ship, uint8_t bearing, const OriginalShip* candidate);
// Whether the candidate is one the ship may shoot at unnamed.
bool OriginalFiringCandidate(const OriginalShip* ship, const OriginalShip* candidate);
// Queues the no-shot movie once a battle for the player's ship.
void QueueOriginalNoShotMovie(OriginalShip* ship);
// One group's turn: at a point, at its own choice or at the named target.
void FireOriginalSideGroup(FiringCall* call, const BroadsideFiringPoint& point);
// The musket volley when the ship's muskets are loaded.
void FireOriginalMusketVolley(FiringCall* call);
