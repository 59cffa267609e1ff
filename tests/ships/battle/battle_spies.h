// Spies registered in place of the sounds and the shots at the land the
// firing and the impacts make: every sound and projectile is noted.
#pragma once

#include <cstdint>
#include <vector>

#include "runtime/records.h"

struct SoundRequest {
  int32_t entry;
  OriginalEntity* at;
  int32_t volume;
};
struct Projectile {
  int32_t x, y, targetX, targetY, height;
};

struct BattleSpies {
  std::vector<SoundRequest> sounds;
  std::vector<Projectile> projectiles;
};
BattleSpies& Spies();
// Empties the notes and stands the spies in.
void ResetSpies();
// Puts the game's own calls back.
void ForgetSpies();
