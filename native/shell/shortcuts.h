// The game's keyboard shortcuts: keys no open root took.
#pragma once

#include <cstdint>

// 1 when the key was a shortcut of the current screen. The screens that own
// shortcuts are not built yet, so no key is one.
int HandleOriginalGameShortcut(uint32_t virtualKey);
