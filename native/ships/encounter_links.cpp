#include "ships/encounter_links.h"

// No encounters exist yet: no hostile ship is near.
uint32_t SumOriginalUnitGroupMetric(OriginalShip*, int32_t) { return 0; }
