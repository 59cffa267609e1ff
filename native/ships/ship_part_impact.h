// The arithmetic the side and mast impacts share.
#pragma once

#include <cstdint>

// The condition after a loss, not below 0.
inline uint8_t OriginalWornCondition(uint8_t condition, uint32_t loss) {
  return static_cast<uint8_t>(loss >= condition ? 0 : condition - loss);
}
// Crew lost to the damage, at most the crew there is.
uint32_t OriginalCrewLost(uint32_t crewDamage, uint32_t crew);
// The smoke puffs a hit leaves: 5 from 64 damage, else damage / 16 + 1.
inline int32_t OriginalHitSmokePuffs(uint32_t crewDamage) {
  return crewDamage >= 64 ? 5 : static_cast<int32_t>(crewDamage / 16 + 1);
}
