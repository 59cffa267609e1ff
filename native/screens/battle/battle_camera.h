// The battle camera: its pull toward the player's forces, its move along a
// heading, the world point under a screen point and the nearest town
// object of a kind.
#pragma once

#include <cstdint>

#include "runtime/records.h"

// How far the view centre may stray from the nearest own ship or land unit.
constexpr int32_t kBattleCameraReach = 81920;
// Town objects of this kind are the chests.
constexpr uint16_t kTownObjectChestKind = 20;

// Keeps the view centre within reach of the player's ships and land units;
// nothing once the flagship is released.
void ConstrainOriginalBattleCamera();
// Moves the target along a 256-step heading by g_scrollSpeedSetting.
void MoveOriginalBattleCamera(uint8_t heading);
// Fills out (x, y, z) with the world point under the screen point in the
// map, sailing and battle views (z 0); any other view leaves out untouched.
void ScreenToOriginalWorldPoint(int32_t x, int32_t y, int32_t* out);
// The town object of the kind nearest the point (an x, y pair) by the
// approximate distance, the first found on ties; a chest counts only when
// takeAnyChest is 1 or it still holds the chest. Null for none.
OriginalClass7Entity* FindNearestOriginalClass7Entity(const int32_t* point, uint16_t kind, uint8_t takeAnyChest);
