#include "town/land_battle_links.h"

// No land battle exists yet: no category has men.
int QueryOriginalPositiveStateWords6ddab6() { return 0; }
