// First version of the unit cycling the game's shortcuts call; the battle
// screen's own replaces it.
#pragma once

#include <cstdint>

// Selects the battle units of a landing group kind and centres on the next.
void CycleOriginalBattleUnitsByField324(uint32_t groupKind);
