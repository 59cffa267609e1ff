// The world's economy at a new game and the crew's loyalty score, as far as
// the world's data exists so far.
#pragma once

#include <cstdint>

constexpr uint32_t kEconomyZeroedTableSize = 1190;

// So far: clears its two tables, resets every town for the start year and
// fills the commodity tables from the tuning block; 1.
int32_t InitializeOriginalWorldEconomyState();
// So far, on the stored fame: fame / 1000 plus the wealth, time and morale
// bonuses and the provisioning score, 0 when negative.
void UpdateOriginalLoyaltyScore();
