#include "screens/sea/popup_links.h"

#include "screens/sea/image_vars.h"

uint16_t g_voyageSpawnTownIndex = 0xFFFF;

// No voyage view yet: the escort comes back to the sailing view.
void InitializeOriginalVoyageView(void* unused) { InitializeSailingView(unused); }
// No signal-flag records yet: there is no flag to lower.
void LowerOriginalPlayerSignalFlag() {}
