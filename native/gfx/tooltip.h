// The tooltip: a small popup root showing one line of text near the
// pointer. Screens publish the text; the pointer state machine opens it
// once the pointer rests and closes it later.
#pragma once

#include <cstdint>

#include "gfx/ui_root_types.h"

constexpr uint32_t kTooltipTextCapacity = 512;  // with the NUL

// Destroys the old tooltip root and makes a new one; null when it cannot.
OriginalUiRoot* CreateOriginalTooltipRoot();
// Puts the text (cut to 511 characters) into the tooltip and sizes it for
// the font style; the reference value is kept for the screens.
void PublishOriginalControlText(const char* text, uint32_t unused, uint32_t reference, uint32_t font);
// Publishes, opens the tooltip now below the pointer and arms its close.
void ShowOriginalControlText(const char* text, uint32_t unused, uint32_t reference, uint32_t font);
