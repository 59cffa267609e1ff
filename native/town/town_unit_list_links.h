// First versions of the town battle's unit-list totals: no town unit
// carries loot or crew yet, so each sum is 0.
#pragma once

#include <cstdint>

// Pesos, jewels, sailors, marines and gunners carried by the units.
int32_t QueryOriginalTownUnitListFieldB4Total();
float QueryOriginalTownUnitListFieldB8Total();
int32_t QueryOriginalTownUnitListFieldACTotal();
int32_t QueryOriginalTownUnitListFieldA8Total();
int32_t QueryOriginalTownUnitListFieldB0Total();
