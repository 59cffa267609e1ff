#include "shell/overlay_panel_links.h"

// No log book yet: nothing opens.
void OpenOverlayPanel(int32_t, int32_t) {}
