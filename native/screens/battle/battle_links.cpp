#include "screens/battle/battle_links.h"

// No battle units yet: nothing to select.
void CycleOriginalBattleUnitsByField324(uint32_t) {}
