// Spies in place of the services the firing and the impacts call (the
// whole of ships/ship_contact_links.cpp and ships/ship_firing_links.cpp in
// this program): every sound and projectile is noted.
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
void ResetSpies();
