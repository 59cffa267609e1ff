#include "screens/sea/leaving_links.h"

// No sailing screen yet: there is no confirmation root to open.
void OpenOriginalLeavingConfirmation(int32_t, int32_t, int32_t) {}
