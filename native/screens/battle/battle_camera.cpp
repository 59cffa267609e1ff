#include "screens/battle/battle_camera.h"

// Without the battle screen there are no forces to pull toward: the target
// stays where it is.
void ConstrainOriginalBattleCamera() {}

// Without the battle screen there is no scroll speed: the target stays.
void MoveOriginalBattleCamera(uint8_t) {}
