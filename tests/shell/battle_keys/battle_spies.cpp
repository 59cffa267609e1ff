#include "battle_spies.h"

#include "screens/battle/battle_links.h"

std::vector<uint32_t>& CycledGroups() {
  static std::vector<uint32_t> groups;
  return groups;
}

// No battle root here to take the event.
void HandleBattleScreenEvent(OriginalControlEvent*) {}

void CycleOriginalBattleUnitsByField324(uint32_t groupKind) { CycledGroups().push_back(groupKind); }
