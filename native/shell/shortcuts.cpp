#include "shell/shortcuts.h"

int HandleOriginalGameShortcut(uint32_t) { return 0; }
