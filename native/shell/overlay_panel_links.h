// First version of the log book's panel opening, which the game's
// shortcuts call; the log book replaces it.
#pragma once

#include <cstdint>

// Opens the log book on a panel (0 its background, 6 Load, 7 Save,
// 8 Options, 9 End game).
void OpenOverlayPanel(int32_t panel, int32_t argument);
