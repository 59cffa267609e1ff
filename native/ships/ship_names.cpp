#include "ships/image_vars.h"

// Period names; none is longer than 32 characters.
const char* g_shipNamesGeneric[kGenericShipNameCount] = {
    "Adventure",       "Albatross",      "Amity",           "Anne",           "Arabella",     "Blessing",
    "Bonaventure",     "Charity",        "Concord",         "Constant",       "Crescent",     "Delight",
    "Diligence",       "Dolphin",        "Dove",            "Dragon",         "Eagle",        "Endeavour",
    "Expedition",      "Falcon",         "Fortune",         "Friendship",     "Gift of God",  "Golden Hind",
    "Good Hope",       "Greyhound",      "Griffin",         "Hart",           "Hazard",       "Hope",
    "Hopewell",        "Increase",       "Jewel",           "Katherine",      "Lion",         "Margaret",
    "Marigold",        "Mayflower",      "Merchant Royal",  "Mermaid",        "Minion",       "Neptune",
    "Nightingale",     "Pelican",        "Phoenix",         "Pilgrim",        "Primrose",     "Prosperous",
    "Providence",      "Rainbow",        "Recovery",        "Resolution",     "Revenge",      "Rose",
    "Salamander",      "Sea Flower",     "Speedwell",       "Swallow",        "Swan",         "Thomas and John",
    "Tiger",           "Unicorn",        "Welcome",         "Young William",
};
