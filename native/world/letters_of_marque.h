// Letters of marque on the player record's circular list, and the crew's
// loyalty score.
#pragma once

#include <cstdint>

#include "runtime/records.h"

// The four bytes of a letter, by position in its values.
constexpr uint32_t kLetterIssuingNation = 0;
constexpr uint32_t kLetterEnemyNation = 1;
constexpr uint32_t kLetterTown = 2;
constexpr uint32_t kLetterSpare = 3;

// Links the letter just before the head and counts it; null does nothing.
void InsertOriginalRecordIntoGlobalList(OriginalGovernorLetterRecord* letter);
// Unlinks the letter and clears its links; the caller frees it.
void RemoveOriginalRecordFromGlobalList(OriginalGovernorLetterRecord* letter);
// True when some letter was issued by the nation.
bool FindOriginalRecordByTag(int8_t nation);
// Recomputes the fame, then the loyalty score from it, the wealth counter,
// the months since the career began, the morale and the provisioning score.
void UpdateOriginalLoyaltyScore();
