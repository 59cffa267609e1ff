// The victory view's initializer as far as the victory screen stands: the
// beaten fleets are closed and marked taken, and sailing goes on.
#pragma once

// The beaten ships: struck ships that are not the player's, up to this many.
constexpr int kVictoryBeatenShips = 64;

// Marks the fleet of every beaten ship encounter-closed and prize-taken
// (0x10, 0x100000), logs the count and loads the sailing view again.
void InitializeOriginalVictoryView(void* unused);
