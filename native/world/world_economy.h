// The world's economy at a new game, as far as the world's data exists so
// far; the loyalty score it used to hold is letters_of_marque.h's.
#pragma once

#include <cstdint>

#include "world/letters_of_marque.h"  // UpdateOriginalLoyaltyScore

constexpr uint32_t kEconomyZeroedTableSize = 1190;

// So far: clears its two tables, resets every town for the start year and
// fills the commodity tables from the tuning block; 1.
int32_t InitializeOriginalWorldEconomyState();
