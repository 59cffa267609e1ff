#include "screens/battle/battle_update.h"

// Stands until the battle step lands beside it: the battle runs no step of its own.
void UpdateBattleScreenView(void*) {}
