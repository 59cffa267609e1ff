#include "screens/aftermath/aftermath_links.h"

// No loyalty score yet: it keeps its value.
void UpdateOriginalLoyaltyScore() {}
