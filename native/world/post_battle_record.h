// The post-battle record's construction and destruction, and the destructor
// of a single game vector.
#pragma once

#include "runtime/records.h"

// Clears the record's first two words, its three vectors and word 0xa8, then
// resets it to an empty pool. Never fails.
OriginalPostBattleRecord* ConstructOriginalPostBattleRecord(OriginalPostBattleRecord* record);
// Resets the record to an empty pool; flag 2 keeps the people and the gold.
// So far the record holds no entity, so nothing is released.
OriginalPostBattleRecord* OriginalFunction004204a0(OriginalPostBattleRecord* record, uint32_t flags);
// Releases the blocks of the item list, the boat queue and the participant
// list (in that order) and clears their addresses; tags stay.
OriginalPostBattleRecord* OriginalFunction0041f990(OriginalPostBattleRecord* record);
// Releases one vector's block and clears its addresses; the tag stays.
OriginalVector* OriginalFunction00422a30(OriginalVector* vector);
