#include "screens/aftermath/aftermath_links.h"

// No loading screen yet: the teardown leaves the frame as it is.
void DrawOriginalLoadingScreen() {}
// No loyalty score yet: it keeps its value.
void UpdateOriginalLoyaltyScore() {}
