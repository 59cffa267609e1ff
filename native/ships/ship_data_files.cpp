#include "ships/ship_data_files.h"

int LoadOriginalShipClassBehaviorTable(const char*) { return 0; }

int LoadOriginalShipAttackPathData(const char*) { return 0; }
