// The battle view's least form while the battle screen is not built: its
// initializer clears the pending landing, says so in the log and sends the
// player back to the map, the fleet where it was put.
#pragma once

#include <cstdint>

constexpr uint32_t kBattleFrameRate = 20;

void InitializeBattleScreenView(void* unused);
// Makes the map pending once no other view is.
void UpdateOriginalLeastBattleView(void* unused);
// Nothing to tear down or rebuild.
void TeardownOriginalLeastBattleView(void* unused);
int RestoreOriginalLeastBattleView(void* unused);
