#include "screens/sea/front_port_strings.h"

const char* g_frontPortStringTable[kFrontPortStringCount];

namespace {

// The port's labels, dock warnings, supply and legend texts, in table order.
const char* const kFrontPortTexts[] = {
    "Move to ships",
    "You have surplus goods on the dock. The amount of surplus goods on the dock will not fit onto your fleet",
    "Food supplies",
    "Rum supplies",
    "Fruit supplies",
    "Livestock supplies",
    "CONTINUE VOYAGE",
    "Legends",
    "Weather",
    "Buried Treasure",
    "Log Book",
    "Hostile",
    "Very Friendly",
    "Garrison",
    "Nationality",
    "Leave behind",
    "You have",
    "ship(s) in the dock that can not set sail.",
    "Crew death rate",
};

}  // namespace

void BuildOriginalFrontPortStringTable() {
  constexpr int known = sizeof kFrontPortTexts / sizeof kFrontPortTexts[0];
  static_assert(known <= kFrontPortStringCount);
  for (int i = 0; i < kFrontPortStringCount; ++i) g_frontPortStringTable[i] = i < known ? kFrontPortTexts[i] : "";
}

void InitializeOriginalFrontPortStringTableThunk() { BuildOriginalFrontPortStringTable(); }
