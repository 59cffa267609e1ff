// The landing party's selections by kind (weapon, loot, prisoner, landing
// group, officers) and their cycles, which step through the units of a
// kind one at a time and centre the camera on each. Each family remembers
// the unit it reached in a saved global: g_rememberedUnit (weapons, loot,
// prisoners), g_rememberedGroupUnit (groups), g_rememberedKind (officers).
#pragma once

#include <cstdint>

#include "runtime/records.h"

// Each selection clears the selection, selects the matching units of the
// scene in unit list order and answers the first, or null.
// Types 13-15 of the variant (any for 0); for 18 the field cannons.
OriginalEntity* SelectOriginalBattleUnitsByVariant(uint32_t variant);
// Types 13-17 carrying loot.
OriginalEntity* SelectOriginalBattleUnits00417610();
// Types 13-17 carrying none.
OriginalEntity* SelectOriginalBattleUnits004176a0();
// Types 13-17 leading a prisoner.
OriginalEntity* SelectOriginalBattleUnits00417730();
// Types 13-17 leading none.
OriginalEntity* SelectOriginalBattleUnits004177b0();
// Any unit of the landing group, those on the inactive ring included.
OriginalEntity* SelectOriginalBattleUnitsByField324(uint32_t group);
// The officers and the captain (types 16 and 17).
OriginalEntity* SelectOriginalBattleUnitsOfType10Or11();

// The cycles: the next unit of the kind after the remembered one is centred
// and (except for a group, which stays selected whole) selected alone.
void CycleOriginalBattleUnitsByVariant(uint32_t variant);
// With loot, without loot, leading a prisoner, leading none.
void CycleOriginalBattleUnits004167e0();
void CycleOriginalBattleUnits00416830();
void CycleOriginalBattleUnits00416880();
void CycleOriginalBattleUnits004168d0();
void CycleOriginalBattleUnitsByField324(uint32_t group);
void CycleOriginalBattleUnitsOfType10Or11();

// Centres the camera on the chest nearest the middle of the world view.
void CenterOriginalBattleSelection00416920();
// That chest (a class-7 object of kind 20), or null.
OriginalClass7Entity* FindOriginalBattleCenterEntity();
