// Roman numerals of carried boats' names.
#pragma once

#include <cstdint>

// Writes the numeral of number (0 to 999; 0 gives "") into out, at least
// 16 bytes, and answers 1; above 999 out is left alone and the answer is
// the address of g_shipNameOverflowSentinel.
uint32_t GenerateOriginalShipNameFromTables(uint32_t number, char* out);
