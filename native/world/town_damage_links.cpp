#include "world/town_damage.h"

// No damage file is written yet, so there is none to remove.
void DeleteOriginalEndGameTempFiles() {}
