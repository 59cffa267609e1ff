// What the battle view's start does to every ship: entity flag 0x4
// cleared and the motion's frame and heading counters zeroed.
#pragma once

#include <cstdint>

constexpr uint32_t kShipBattleStartCleared = 0x4;  // entity flag cleared as a battle starts

// Every active ship, in the ship list's order.
void PrepareOriginalShipsForBattle();
