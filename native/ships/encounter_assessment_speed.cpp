// The fleet's speed limit: its slowest ship with the active state's tables.
#include <climits>

#include "gfx/presentation_flags.h"
#include "shell/image_vars.h"
#include "ships/encounter_assessment.h"
#include "ships/fleet.h"
#include "ships/motion_tuning.h"
#include "ships/ship_motion.h"
#include "world/image_vars.h"

namespace {

struct SpeedTables {
  const int32_t* speeds;
  const int32_t* floors;
};

// Kept: the map state takes the battle speed ratings and the battle state
// the map scales, as the game pairs them.
bool TablesForState(uint32_t state, SpeedTables* out) {
  switch (state) {
    case kSimWorld: *out = {og_alias_g_shipClassSpeedCoefficients, og_alias_g_shipMode1SpeedFloorByClass}; return true;
    case kSimSailing: *out = {og_alias_g_shipAltSpeedScaleByClass, og_alias_g_shipAltSpeedFloorByClass}; return true;
    case kSimBattle:
      *out = {og_alias_g_shipMode1SpeedScaleByClass, og_alias_g_shipMotionSpeedFloorByClass};
      return true;
    default: return false;
  }
}

int32_t MemberSpeed(OriginalShip* ship, const SpeedTables& tables, bool useTrim) {
  int32_t v = OriginalTuningWord(tables.speeds, ship->shipType) * ship->mastCondition / 256;
  if (useTrim) v = v * ship->sailCurrent / 256;
  v = v * ship->speedBand / 100;
  v = v * OriginalWindStrengthFactor(ship) / 100;
  v = v - ship->speedLoss * (v / 4) / 256;
  return ScaleOriginalShipSpeedByField454(ship, v);
}

}  // namespace

int32_t QueryOriginalFleetSpeedLimit(OriginalShip* ship, int useTrim) {
  SpeedTables tables{};
  if (ship == nullptr || !TablesForState(g_activeSimState, &tables)) return INT_MAX;
  int32_t best = INT_MAX;
  ForEachOriginalShipOfFleet(ship, [&](OriginalShip* member) {
    int32_t v = MemberSpeed(member, tables, useTrim != 0);
    if (v >= best) return;
    best = v;
    int32_t floor = OriginalTuningWord(tables.floors, member->shipType);
    if (v < floor) best = floor;
  });
  return best;
}

