#include "town/image_vars.h"

const char* const g_unitTypeNames[kUnitTypeCount] = {
    "",      "Soldier", "Soldier officer", "Gentry man", "Peasant man", "Gentry woman", "Peasant woman",
    "Boy",   "Girl",    "Priest",          "Native",     "",            "",             "Pirate",
    "",      "",        "Officer",         "Captain",    "Cannon",      "Mortar",       "Powder barrel",
};

// 0 empty, 1-20 the unit types, 21-25 the effect types, which also name the
// weapon variants of the same numbers.
const char* g_unitSaveNameTable[26] = {
    "",
    "SOLDIER_REGULAR",
    "SOLDIER_OFFICER",
    "GOVERNOR",
    "CIVILIAN_MAN",
    "CIVILIAN_WOMAN",
    "CIVILIAN_PEASANT",
    "CIVILIAN_BOY",
    "CIVILIAN_GIRL",
    "CIVILIAN_PRIEST",
    "NATIVE_REGULAR",
    "PRISONER",
    "PASSENGER",
    "PIRATE_GREEN",
    "PIRATE_REGULAR",
    "PIRATE_VETERAN",
    "PIRATE_OFFICER",
    "PIRATE_CAPTAIN",
    "CANNON",
    "MORTAR",
    "MISSION_ITEM",
    "GRENADE",
    "ARROW",
    "BOLT",
    "CANNON_BALL",
    "CUTLASS",
};
