#include "town/unit.h"

const char* const g_unitTypeNames[kUnitTypeCount] = {
    "",      "Soldier", "Soldier officer", "Gentry man", "Peasant man", "Gentry woman", "Peasant woman",
    "Boy",   "Girl",    "Priest",          "Native",     "",            "",             "Pirate",
    "",      "",        "Officer",         "Captain",    "Cannon",      "Mortar",       "Powder barrel",
};
