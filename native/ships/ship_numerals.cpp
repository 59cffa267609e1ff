#include "ships/ship_numerals.h"

#include <cstring>

#include "entity/entity.h"
#include "ships/image_vars.h"

namespace {

const char* const kHundreds[10] = {"", "C", "CC", "CCC", "CD", "D", "DC", "DCC", "DCCC", "CM"};
const char* const kTens[10] = {"", "X", "XX", "XXX", "XL", "L", "LX", "LXX", "LXXX", "XC"};
// Kept: nine is written VIIII.
const char* const kOnes[10] = {"", "I", "II", "III", "IV", "V", "VI", "VII", "VIII", "VIIII"};

}  // namespace

uint32_t GenerateOriginalShipNameFromTables(uint32_t number, char* out) {
  if (number > 999) return EntityLink(&g_shipNameOverflowSentinel);
  std::strcpy(out, kHundreds[number / 100]);
  std::strcat(out, kTens[number / 10 % 10]);
  std::strcat(out, kOnes[number % 10]);
  return 1;
}
