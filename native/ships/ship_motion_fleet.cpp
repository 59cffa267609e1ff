// The speed cap a fleet's speed limit gives every member.
#include <climits>

#include "gfx/presentation_flags.h"
#include "shell/image_vars.h"
#include "ships/encounter_assessment.h"
#include "ships/fleet.h"
#include "ships/motion_tuning.h"
#include "ships/ship_motion.h"
#include "world/image_vars.h"

int32_t ApplyOriginalFleetSpeedCap(OriginalShip* leader, uint8_t factor) {
  if (leader == nullptr) return INT_MAX;
  int32_t limit = QueryOriginalFleetSpeedLimit(leader, 0);
  // Mended: the product is taken on 64 bits and "no limit" stays no limit;
  // on 32 bits INT_MAX times the factor overflowed into a negative cap.
  int32_t cap = limit == INT_MAX ? INT_MAX : static_cast<int32_t>((static_cast<int64_t>(limit) * factor) >> 8);
  ForEachOriginalShipOfFleet(leader, [&](OriginalShip* member) { member->speedCap = cap; });
  return cap;
}
