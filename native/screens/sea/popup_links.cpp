#include "screens/sea/popup_links.h"

// No signal-flag records yet: there is no flag to lower.
void LowerOriginalPlayerSignalFlag() {}
