// The reach and hit chance of a land unit's weapon: by type and the weapon
// in use, lengthened or shortened and made surer by its morale.
#include <gtest/gtest.h>

#include "town/image_vars.h"
#include "town/land_world.h"
#include "town/unit_scan.h"

namespace {

class UnitRanges : public LandWorld {};

struct Reach {
  uint32_t range;
  uint32_t accuracy;
  uint8_t type, variant;
  int16_t moraleState;
  int32_t targetDistance = 0;
  uint8_t cutlassOrder = 0, standOrder = 0;
};

TEST_F(UnitRanges, ReachAndHitChanceByTypeWeaponAndMorale) {
  const Reach kRows[] = {
      {1068, 100, 1, 27, 10},               // a steady musketeer: four sixths shorter, never misses
      {4266, 45, 1, 27, 3},                 // a keen one: two sixths longer, 45 in 100
      {1068, 100, 1, 27, 14},               // beyond the table: its last row
      {3200, 70, 13, 27, 7},                // moraleState 7 keeps the reach
      {3200, 100, 13, 27, 2},               // a shaken unit keeps its hit chance
      {448, 85, 13, 27, 7, 0, 1},           // "Cutlass only"
      {448, 90, 1, 27, 8, 896},             // close to its target it takes the cutlass
      {3200 - 2 * (533 + 266), 80, 1, 27, 8, 0, 0, 1},  // holding its ground: steps of a sixth and a half
      {3360, 100, 1, 21, 6},                // grenades: no adjustment
      {2880 + 2 * 480, 60, 13, 26, 6},
      {448, 80, 16, 25, 6},
      {16, 100, 7, 25, 6},                  // a child neither reaches nor misses
      {3200 + 2 * 533, 60, 10, 22, 6},
      {448, 80, 10, 22, 6, 1344},           // a native swaps its bow for the spear within 1,344
      {4000, 90, 18, 24, 8},                 // a gun's reach is its own; only its aim steadies
  };
  for (const Reach& row : kRows) {
    OriginalUnit* unit = CreateOriginalUnit(row.type, 1000, 1000, row.variant, 1, row.type >= 13 ? 5 : 1, nullptr);
    ASSERT_NE(unit, nullptr) << int{row.type};
    unit->moraleState = row.moraleState;
    unit->targetDistance = row.targetDistance;
    unit->cutlassOrder = row.cutlassOrder;
    unit->standOrder = row.standOrder;
    UpdateOriginalUnitEngagementRanges(unit);
    EXPECT_EQ(unit->range, row.range) << "type " << int{row.type} << " variant " << int{row.variant} << " morale "
                                      << row.moraleState;
    EXPECT_EQ(unit->accuracy, row.accuracy) << "type " << int{row.type} << " variant " << int{row.variant};
  }
}

}  // namespace
