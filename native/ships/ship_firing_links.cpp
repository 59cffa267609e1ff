#include "ships/ship_firing_links.h"

// No town scene yet: a shot at the land lands nowhere.
void CreateOriginalType24Effect(OriginalShip*, int32_t, int32_t, int32_t, int32_t, int32_t) {}
