// The battle view's per-step update.
#pragma once

// One simulation step of the battle view (a view callback).
void UpdateBattleScreenView(void* unused);
