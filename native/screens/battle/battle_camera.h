// What the world geometry asks of the battle screen: the camera's pull
// toward the player's forces and its move along a heading.
#pragma once

#include <cstdint>

// Keeps the target within reach of the player's ships and land units.
void ConstrainOriginalBattleCamera();
// Moves the target along a 256-step heading by the scroll speed.
void MoveOriginalBattleCamera(uint8_t heading);
