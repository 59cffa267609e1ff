// What the entity system asks of the rooms above it, registered by the
// wiring at start-up: the wind at a point (the world's), the terrain under
// an entity and the battle ground's height at a point (the terrain's), the
// view caches the camera refreshes (the terrain's) and the battle camera's
// bounds and steps (the battle screen's). Unregistered, there is no wind,
// the ground is flat, no cache is refreshed and the camera is not bounded.
#pragma once

#include <cstdint>

struct OriginalEntity;

struct EntityWorldServices {
  void (*sampleWind)(int32_t x, int32_t y, uint8_t* heading, uint8_t* strength);
  void (*refreshTerrainContact)(OriginalEntity* entity);
  int32_t (*battleTerrainOffset)(int32_t x, int32_t y);
  void (*updateViewCaches)(int force);
  void (*constrainBattleCamera)();
  void (*moveBattleCamera)(uint8_t heading);
};
void SetEntityWorldServices(const EntityWorldServices& services);
const EntityWorldServices& EntityWorld();
