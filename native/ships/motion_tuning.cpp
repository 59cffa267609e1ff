#include "ships/motion_tuning.h"

#include <cstring>

#include "gfx/image_vars.h"
#include "shell/image_vars.h"
#include "world/image_vars.h"
#include "world/tuning_block.h"

namespace {

// Offset of a byte of the block, or the block's size when it lies outside.
uint32_t BlockOffset(const void* table, uint32_t index, uint32_t width) {
  auto base = reinterpret_cast<uintptr_t>(&og_block_g_reloadTimingBase);
  auto at = reinterpret_cast<uintptr_t>(table) + static_cast<uintptr_t>(index) * width;
  if (at < base || at - base + width > kTuningBlockBytes) return kTuningBlockBytes;
  return static_cast<uint32_t>(at - base);
}

}  // namespace

uint8_t OriginalTuningByte(const void* table, uint32_t index) {
  uint32_t offset = BlockOffset(table, index, 1);
  if (offset >= kTuningBlockBytes) return 0;
  return reinterpret_cast<const uint8_t*>(&og_block_g_reloadTimingBase)[offset];
}

int32_t OriginalTuningWord(const void* table, uint32_t index) {
  uint32_t offset = BlockOffset(table, index, 4);
  if (offset >= kTuningBlockBytes) return 0;
  int32_t word = 0;
  std::memcpy(&word, reinterpret_cast<const uint8_t*>(&og_block_g_reloadTimingBase) + offset, 4);
  return word;
}

int32_t OriginalPointOfSailFactor(const uint8_t* table, const OriginalShip* ship) {
  uint32_t angle = static_cast<uint8_t>(ship->header.heading - ship->windDirection);
  if (angle > 128) angle = 256 - angle;
  return static_cast<int8_t>(OriginalTuningByte(table, ship->shipType * 33u + angle / 4));
}

int32_t OriginalWindStrengthFactor(const OriginalShip* ship) {
  return OriginalTuningByte(og_alias_g_shipWindStrengthFactors, ship->windStrength / 16u);
}

int32_t OriginalTerrainDragPercent(const OriginalShip* ship) {
  uint32_t terrain = ship->header.terrainClass;
  uint32_t column = 0;
  if (terrain == 6)
    column = 1;
  else if (terrain >= 12 && terrain <= 16)
    column = 18 - terrain;
  return OriginalTuningByte(og_alias_g_shipTerrainDragByClass, ship->shipType * 7u + column);
}

int32_t OriginalSine(uint32_t heading) { return g_sinCosineTable[heading & 255]; }
int32_t OriginalCosine(uint32_t heading) { return g_sinCosineTable[(heading & 255) + 64]; }

bool OriginalShipOnCadence(const OriginalShip* ship, uint32_t mask) {
  return ((ship->header.cadenceTag ^ static_cast<uint8_t>(og_pack_g_currentEntityCadence)) & mask) == 0;
}
