#include "shell/loading_screen_links.h"

// No loading screen is drawn yet: the screen stays as the fade left it.
void DrawOriginalLoadingScreen() {}
