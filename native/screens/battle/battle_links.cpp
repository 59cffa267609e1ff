#include "screens/battle/battle_links.h"

// No battle screen yet: there is no root to take the event.
void HandleBattleScreenEvent(OriginalControlEvent*) {}

// No battle units yet: nothing to select.
void CycleOriginalBattleUnitsByField324(uint32_t) {}
